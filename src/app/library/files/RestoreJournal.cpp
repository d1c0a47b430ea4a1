#include "library/RestoreJournal.h"

#include "library/FileMove.h"
#include "util/FileIO.h"
#include "util/JsonFields.h"
#include "util/Paths.h"

#include <fcntl.h>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".restoring";
// Three paths and their keys make a line; a journal holds one line per file of one entry.
constexpr std::size_t kLineLimit = 16 << 10;
constexpr std::uintmax_t kJournalLimit = std::uintmax_t(64) << 20;

struct JournalHead {
    Uuid entry;
    std::string catalog;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("entry", &JournalHead::entry);
        visit("catalog", &JournalHead::catalog);
    }
};

void to_json(json::Json& j, const JournalHead& h) { json::writeFields(j, h); }

void from_json(const json::Json& j, JournalHead& h) { json::readFields(j, h); }

std::optional<FoundRestoreJournal> readJournal(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > kJournalLimit) return std::nullopt;
    const auto text = files::read(file);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    std::optional<FoundRestoreJournal> found;
    // Only whole lines: the last one may have been cut short.
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.size() > kLineLimit) return found;
        if (!found) {
            const auto head = json::decode<JournalHead>(line);
            if (!head) return std::nullopt;
            found = FoundRestoreJournal{file, head->entry, head->catalog, {}};
            continue;
        }
        auto placement = json::decode<RestorePlacement>(line);
        if (!placement) return found;
        found->placements.push_back(std::move(*placement));
    }
    return found;
}

}  // namespace

void to_json(json::Json& j, const RestorePlacement& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, RestorePlacement& p) { json::readFields(j, p); }

RestoreJournal::RestoreJournal(fs::path folder, const Uuid& entry, fs::path catalogFile, files::FileOps& ops)
    : m_folder(std::move(folder)), m_entry(entry), m_catalogFile(std::move(catalogFile)), m_ops(ops) {}

RestoreJournal::~RestoreJournal() {
    if (m_fd >= 0) m_ops.close(m_fd);
}

fs::path restoreJournalFolder(const fs::path& trashFolder) { return trashFolder.parent_path() / "TrashRestores"; }

bool RestoreJournal::record(const RestorePlacement& placement) {
    if (m_failed) return false;
    if (m_fd < 0) {
        const auto head = json::encode(JournalHead{m_entry, m_catalogFile.string()});
        if (!head) return false;
        paths::ensurePrivateDirectory(m_folder);  // a failure shows in the open below
        // A file per restore: a journal of an earlier one of this entry may still wait for its save.
        const fs::path path = m_folder / (m_entry.string() + "-" + Uuid::random().string().substr(0, 8) + kExtension);
        m_fd = m_ops.open(path, O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        m_failed = m_fd < 0;
        if (m_failed) return false;
        m_file = path;
        if (!append(*head)) return false;
        m_failed = !syncFolderOf(path, m_ops);  // a journal that may vanish in a power cut guards nothing
        if (m_failed) return false;
    }
    // A path the journal cannot hold: that file stays, the journal goes on.
    const auto line = json::encode(placement);
    return line && append(*line);
}

bool RestoreJournal::append(const std::string& line) {
    const std::string whole = line + '\n';
    m_failed = !files::writeAll(m_ops, m_fd, whole) || m_ops.sync(m_fd) != 0;
    return !m_failed;
}

std::vector<FoundRestoreJournal> readRestoreJournals(const fs::path& folder) {
    std::vector<FoundRestoreJournal> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (it->path().extension() != kExtension || !it->is_regular_file()) continue;
        if (auto journal = readJournal(it->path())) found.push_back(std::move(*journal));
    }
    return found;
}

}  // namespace velmora
