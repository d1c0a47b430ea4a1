#include "delivery/Copier.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>

namespace velmora {
namespace fs = std::filesystem;
namespace {

struct Cancelled {};

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

timespec toTimespec(SourceFile::Time time) {
    const auto since = time.time_since_epoch();
    auto secs = std::chrono::floor<std::chrono::seconds>(since);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs);
    return {time_t(secs.count()), long(nanos.count())};
}

// Moves `from` to `to` only when nothing is at `to`: POSIX rename would replace it silently.
std::error_code moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return lastError();
    // A file system without the flag: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return lastError();
    ::unlink(from.c_str());
    return {};
}

struct CopyFailure {
    std::error_code error;
    std::string text;  // said instead of the error's own message when present
};

// One file through its temporary name. Throws nothing; returns the failure, or Cancelled.
std::optional<std::variant<CopyFailure, Cancelled>> copyOne(const fs::path& source, const fs::path& destination,
                                                            SourceFile::Time modified, std::vector<char>& buffer,
                                                            const std::function<bool()>& isCancelled,
                                                            const std::function<void(std::int64_t)>& progress,
                                                            files::FileOps& ops) {
    const fs::path temporary = fs::path(destination.string() + ".vmpart");
    ::unlink(temporary.c_str());
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out.valid()) return CopyFailure{lastError()};
    const auto fail = [&](std::variant<CopyFailure, Cancelled> why) {
        out.close();
        ::unlink(temporary.c_str());
        return why;
    };
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) return fail(CopyFailure{lastError()});
    std::int64_t written = 0;
    for (;;) {
        if (isCancelled && isCancelled()) return fail(Cancelled{});
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(CopyFailure{lastError()});
        }
        if (got == 0) break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::write(out.get(), buffer.data() + put, std::size_t(got - put));
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(CopyFailure{lastError()});
            }
            put += n;
        }
        written += got;
        progress(written);
    }
    // The time first, so the file that appears under its name is complete in every respect.
    const timespec times[2] = {{0, UTIME_OMIT}, toTimespec(modified)};
    ::futimens(out.get(), times);
    if (::fsync(out.get()) != 0) return fail(CopyFailure{lastError()});
    out.close();
    in.close();
    if (const auto error = moveWithoutReplacing(temporary, destination)) return CopyFailure{error};
    // Until the folder is flushed the new name may not survive a power cut: a copy counts as
    // done only then. The complete file stays in place either way.
    if (const auto synced = files::syncFolder(ops, destination.parent_path()); !synced)
        return CopyFailure{std::make_error_code(std::errc::io_error), synced.error().message};
    return std::nullopt;
}

std::optional<QByteArray> contentHash(const fs::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in)) return std::nullopt;
    return hash.result();
}

std::string message(const std::error_code& error) { return error.message(); }

// "B (n).X", or "B (n)" for a name without an extension.
fs::path numbered(const fs::path& destination, long long n) {
    const std::string name = destination.filename().string();
    const std::size_t dot = name.rfind('.');
    const bool hasExt = dot != std::string::npos && dot != 0;
    const std::string base = hasExt ? name.substr(0, dot) : name;
    const std::string ext = hasExt ? name.substr(dot) : std::string();
    return destination.parent_path() / (base + " (" + std::to_string(n) + ")" + ext);
}

}  // namespace

bool Copier::sameFile(const fs::path& existing, const SourceFile& source) {
    struct stat st {};
    if (::stat(existing.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || std::int64_t(st.st_size) != source.size)
        return false;
    const timespec want = toTimespec(source.modified);
    if (st.st_mtim.tv_sec == want.tv_sec && st.st_mtim.tv_nsec == want.tv_nsec) return true;
    // Another time: a file system with coarse times, or another shot of the same size.
    const auto a = contentHash(existing);
    const auto b = a ? contentHash(source.url) : std::nullopt;
    return a && b && *a == *b;
}

fs::path Copier::freeName(const fs::path& destination) {
    for (long long n = 2;; ++n) {
        fs::path candidate = numbered(destination, n);
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
    }
}

Copier::Outcome Copier::run(const std::vector<Job>& jobs, const Progress& progress,
                            const std::function<bool()>& isCancelled, files::FileOps& ops) {
    Outcome outcome;
    std::int64_t total = 0;
    std::vector<char> buffer;  // one chunk for the whole run
    for (std::size_t p = 0; p < jobs.size(); ++p) {
        if (isCancelled && isCancelled()) break;
        const Job& job = jobs[p];
        const std::string name = job.source.url.filename().string();
        const auto finish = [&] {
            total += job.source.size;
            if (progress) progress(total, int(p + 1));
        };
        std::error_code error;
        fs::create_directories(job.folder, error);
        if (error) {
            outcome.failed.emplace_back(name, message(error));
            finish();
            continue;
        }
        // The name, else its numbered variants in turn: an earlier copy under one of them is
        // found again, and the first free one takes a new copy.
        const fs::path wanted = job.folder / name;
        fs::path destination = wanted;
        bool present = false;
        for (long long n = 2;; ++n) {
            struct stat st {};
            if (::lstat(destination.c_str(), &st) != 0) break;
            if (sameFile(destination, job.source)) {
                present = true;
                break;
            }
            destination = numbered(wanted, n);
        }
        if (present) {
            ++outcome.skipped;
            outcome.files.push_back(destination);
            finish();
            continue;
        }
        if (buffer.empty()) buffer.resize(kChunk);
        const auto failure = copyOne(
            job.source.url, destination, job.source.modified, buffer, isCancelled,
            [&](std::int64_t written) {
                if (progress) progress(total + written, int(p));
            },
            ops);
        if (failure) {
            if (std::holds_alternative<Cancelled>(*failure)) break;
            const CopyFailure& why = std::get<CopyFailure>(*failure);
            outcome.failed.emplace_back(name, why.text.empty() ? message(why.error) : why.text);
        } else {
            ++outcome.copied;
            outcome.files.push_back(destination);
        }
        finish();
    }
    return outcome;
}

}  // namespace velmora
