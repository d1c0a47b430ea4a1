#pragma once

#include "RecordingFileOps.h"
#include "util/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>

namespace velmora::test {

// The real file calls, with one fault armed at a time to try the callers' defences. A fault can
// be kept to files under one folder; other files are left alone.
class FaultyFileOps final : public files::FileOps {
public:
    enum class Fault {
        none,
        setAsideFails,    // renames and links to an ".unreadable-" name fail with EACCES
        diskFull,         // writes fail with ENOSPC once `bytes` more have been written
        dieAfterBytes,    // the process is killed once `bytes` more have been written
        dieBeforeRename,  // the process is killed as the next rename starts
    };

    void arm(Fault fault, std::uint64_t bytes = 0, std::filesystem::path under = {});
    // Renames without replacing fail with EXDEV, as between two drives: moves then copy.
    void setAcrossVolumes(bool across);
    // Bytes written to files the fault covers since it was armed.
    std::uint64_t written() const;
    // The calls that went on to the disk.
    const RecordingFileOps& recorded() const { return m_real; }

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
    bool covers(const std::filesystem::path& file) const;  // with the lock held
    bool refusesAside(const std::filesystem::path& to) const;
    int opened(int fd, const std::filesystem::path& file);

    RecordingFileOps m_real;  // every call that reaches the disk, in order
    mutable std::mutex m_mutex;
    Fault m_fault = Fault::none;
    std::uint64_t m_allowance = 0;
    std::uint64_t m_written = 0;
    std::filesystem::path m_under;
    std::set<int> m_covered;  // open descriptors of files the fault covers
    bool m_acrossVolumes = false;
};

}  // namespace velmora::test
