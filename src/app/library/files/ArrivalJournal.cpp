#include "library/ArrivalJournal.h"

#include "util/FileIO.h"
#include "util/JsonFields.h"
#include "util/Paths.h"

#include <fcntl.h>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kArrivalExtension = ".arriving";
// A shot moves at most twice (into the project, to its new name), each move tried under a few
// numbered names; a journal far larger than that is not one of ours.
constexpr std::size_t kArrivalLineLimit = 16 << 10;
constexpr std::uintmax_t kArrivalJournalLimit = 1 << 20;

struct ArrivalPlace {
    std::string to;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("to", &ArrivalPlace::to);
    }
};

void to_json(json::Json& j, const ArrivalPlace& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, ArrivalPlace& p) { json::readFields(j, p); }

std::optional<FoundArrival> readArrivalJournal(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > kArrivalJournalLimit) return std::nullopt;
    const auto text = files::read(file);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    std::optional<FoundArrival> found;
    // Only whole lines: the last one may have been cut short.
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.size() > kArrivalLineLimit) return found;
        if (!found) {
            auto head = json::decode<ArrivalHead>(line);
            if (!head) return std::nullopt;
            found = FoundArrival{file, std::move(*head), {}};
            continue;
        }
        const auto place = json::decode<ArrivalPlace>(line);
        if (!place) return found;
        found->places.emplace_back(place->to);
    }
    return found;
}

}  // namespace

void to_json(json::Json& j, const ArrivalHead& h) { json::writeFields(j, h); }

void from_json(const json::Json& j, ArrivalHead& h) { json::readFields(j, h); }

fs::path arrivalJournalFolder(const fs::path& catalogFile) { return catalogFile.parent_path() / "CameraArrivals"; }

ArrivalJournal::ArrivalJournal(const fs::path& folder, const ArrivalHead& head, files::FileOps& ops) : m_ops(ops) {
    const auto line = json::encode(head);
    if (!line) return;
    paths::ensurePrivateDirectory(folder);  // a failure shows in the open below
    const fs::path path = folder / (head.photo.string() + kArrivalExtension);
    m_fd = m_ops.open(path, O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (m_fd < 0) return;
    if (append(*line)) m_file = path;
    else m_ops.remove(path);
}

ArrivalJournal::~ArrivalJournal() {
    if (m_fd >= 0) m_ops.close(m_fd);
}

void ArrivalJournal::moving(const fs::path& to) {
    if (!m_file) return;
    // A path the journal cannot hold: that place stays unknown, as without a journal.
    if (const auto line = json::encode(ArrivalPlace{to.string()}); line) append(*line);
}

bool ArrivalJournal::append(const std::string& line) {
    if (m_fd < 0) return false;
    if (files::writeAll(m_ops, m_fd, line + '\n')) return true;
    m_ops.close(m_fd);  // a line may be cut short: nothing more goes after it
    m_fd = -1;
    return false;
}

void forgetArrivalJournals(const std::vector<fs::path>& journals) {
    for (const fs::path& journal : journals) {
        std::error_code ignored;
        fs::remove(journal, ignored);
    }
}

std::vector<FoundArrival> readArrivalJournals(const fs::path& folder) {
    std::vector<FoundArrival> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (it->path().extension() != kArrivalExtension || !it->is_regular_file()) continue;
        if (auto journal = readArrivalJournal(it->path())) found.push_back(std::move(*journal));
    }
    return found;
}

}  // namespace velmora
