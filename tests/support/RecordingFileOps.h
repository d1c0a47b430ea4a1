#pragma once

// The file-operations seam with a record of every call, for tests that assert how a write reaches
// the disk (write, sync the file, rename, sync the folder), and with calls that can be made to
// fail as a given file system or a failing disk would.

#include "util/FileOps.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

class RecordingFileOps : public files::FileOps {
public:
    // One call: its name ("open", "create", "write", "sync", "close", "rename", "renameNoReplace",
    // "link", "remove"), the file it concerned (a descriptor's file) and, for renames and links,
    // the new name.
    struct Call {
        std::string op;
        std::filesystem::path file;
        std::filesystem::path to;
        friend bool operator==(const Call&, const Call&) = default;
    };

    std::vector<Call> calls() const;
    void clearCalls();
    // From now on every call named `op` fails with `error`, without reaching the disk.
    void failAll(const std::string& op, int error);
    // From now on every sync of a folder (not of a file) fails with `error`.
    void failFolderSyncs(int error);

    int open(const std::filesystem::path& file, int flags, mode_t mode) override;
    int makeTemporary(std::string& pattern) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int remove(const std::filesystem::path& file) override;

private:
    // Records the call; the errno it must fail with, or 0 to go ahead.
    int note(const std::string& op, std::filesystem::path file, std::filesystem::path to = {});
    std::filesystem::path fileOf(int fd) const;

    files::FileOps& m_real = files::FileOps::posix();
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::map<int, std::filesystem::path> m_open;
    std::map<std::string, int> m_failing;
    int m_folderSyncError = 0;
};

// The calls that touched a file of `folder` (as the file, or as a rename's or link's target), each
// "op name" or "op name → new name" with file names only and every hidden (temporary) name as
// "(hidden)"; "sync folder" for a sync of the folder itself. A run of writes is one step.
std::vector<std::string> durableSteps(const std::vector<RecordingFileOps::Call>& calls,
                                      const std::filesystem::path& folder);

}  // namespace velmora::test
