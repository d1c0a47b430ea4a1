/*
 * Puts a recorder in front of the real file operations: an override passes through note(), which
 * logs the call and looks up a planned failure, and then either fails with that errno or forwards
 * to m_real. Descriptors are mapped to paths as they are opened, so later calls on a bare
 * descriptor can be logged with a file. One mutex guards the log, the planned failures and the
 * map, and it is not held while a real operation runs.
 */
#include "RecordingFileOps.h"

#include <cerrno>

namespace velmora::test {

std::vector<RecordingFileOps::Call> RecordingFileOps::calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

// Empties the log only: planned failures and the paths of open descriptors stay.
void RecordingFileOps::clearCalls() {
    const std::lock_guard lock(m_mutex);
    m_calls.clear();
}

// A second plan for the same name replaces the first, and an error of 0 lets the calls through
// again, since note() returns 0 for "go ahead".
void RecordingFileOps::failAll(const std::string& op, int error) {
    const std::lock_guard lock(m_mutex);
    m_failing[op] = error;
}

void RecordingFileOps::failFolderSyncs(int error) {
    const std::lock_guard lock(m_mutex);
    m_folderSyncError = error;
}

// A call that is about to fail is logged too, so the log shows attempts, not successes.
int RecordingFileOps::note(const std::string& op, std::filesystem::path file, std::filesystem::path to) {
    const std::lock_guard lock(m_mutex);
    m_calls.push_back({op, std::move(file), std::move(to)});
    const auto failing = m_failing.find(op);
    return failing == m_failing.end() ? 0 : failing->second;
}

// Gives an empty path for a descriptor that was not opened through this object or is already
// closed.
std::filesystem::path RecordingFileOps::fileOf(int fd) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_open.find(fd);
    return found == m_open.end() ? std::filesystem::path() : found->second;
}

namespace {

int failWith(int error) {
    errno = error;
    return -1;
}

}  // namespace

int RecordingFileOps::open(const std::filesystem::path& file, int flags, mode_t mode) {
    if (const int error = note("open", file)) return failWith(error);
    const int fd = m_real.open(file, flags, mode);
    if (fd >= 0) {
        const std::lock_guard lock(m_mutex);
        m_open[fd] = file;
    }
    return fd;
}

// The real call runs first so that the log gets the name `pattern` holds afterwards. A planned
// failure must therefore close and remove the file just made.
int RecordingFileOps::makeTemporary(std::string& pattern) {
    const int fd = m_real.makeTemporary(pattern);
    if (const int error = note("create", pattern)) {
        if (fd >= 0) {
            m_real.close(fd);
            m_real.remove(pattern);
        }
        return failWith(error);
    }
    if (fd >= 0) {
        const std::lock_guard lock(m_mutex);
        m_open[fd] = pattern;
    }
    return fd;
}

ssize_t RecordingFileOps::write(int fd, const void* data, std::size_t size) {
    if (const int error = note("write", fileOf(fd))) return failWith(error);
    return m_real.write(fd, data, size);
}

int RecordingFileOps::sync(int fd) {
    const auto file = fileOf(fd);
    if (const int error = note("sync", file)) return failWith(error);
    std::error_code ignored;
    // Copied under the lock, so the directory check below runs without it. An error planned for
    // all syncs has already won by here.
    const int folderError = [this] {
        const std::lock_guard lock(m_mutex);
        return m_folderSyncError;
    }();
    if (folderError != 0 && std::filesystem::is_directory(file, ignored)) return failWith(folderError);
    return m_real.sync(fd);
}

int RecordingFileOps::close(int fd) {
    const auto file = fileOf(fd);
    {
        // Forgotten before the real close: once closed, the number can be reused by another
        // thread's open, whose new entry a later erase would drop.
        const std::lock_guard lock(m_mutex);
        m_open.erase(fd);
    }
    if (const int error = note("close", file)) {
        m_real.close(fd);  // the descriptor is gone either way, as with a failing close
        return failWith(error);
    }
    return m_real.close(fd);
}

int RecordingFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int error = note("rename", from, to)) return failWith(error);
    return m_real.rename(from, to);
}

int RecordingFileOps::renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int error = note("renameNoReplace", from, to)) return failWith(error);
    return m_real.renameWithoutReplacing(from, to);
}

int RecordingFileOps::link(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int error = note("link", from, to)) return failWith(error);
    return m_real.link(from, to);
}

int RecordingFileOps::remove(const std::filesystem::path& file) {
    if (const int error = note("remove", file)) return failWith(error);
    return m_real.remove(file);
}

// For folder /a, two writes to /a/.t, its sync, a rename to /a/b and a sync of /a give "write
// (hidden)", "sync (hidden)", "rename (hidden) → b", "sync folder".
std::vector<std::string> durableSteps(const std::vector<RecordingFileOps::Call>& calls,
                                      const std::filesystem::path& folder) {
    const auto name = [](const std::filesystem::path& file) {
        const std::string text = file.filename().string();
        return text.starts_with(".") ? std::string("(hidden)") : text;
    };
    std::vector<std::string> steps;
    for (const auto& call : calls) {
        if (call.op == "open" || call.op == "close") continue;
        // Tested before the parent check below, which would drop the folder itself because its
        // parent is another path.
        if (call.op == "sync" && call.file == folder) {
            steps.push_back("sync folder");
            continue;
        }
        if (call.file.parent_path() != folder && call.to.parent_path() != folder) continue;
        std::string step = call.op + " " + name(call.file);
        if (!call.to.empty()) step += " → " + name(call.to);
        // A run of writes to one file is one step: how a writer cuts its bytes is its own affair.
        if (!steps.empty() && call.op == "write" && steps.back() == step) continue;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace velmora::test
