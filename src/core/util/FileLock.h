#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

// This process's exclusive hold on one file (a catalog, an upload queue): an flock on "<file>.lock"
// beside it, kept until the last holder lets go. Holders in one process share the hold; no other
// process can take it meanwhile. The file is known by its canonical path (links resolved), so
// every spelling of one file meets the same lock. The lock file is never inherited by a started
// program. The folder must exist.
class FileLock {
public:
    enum class Outcome {
        Held,         // this process holds the file
        Busy,         // another process holds it
        Unavailable,  // no lock file can be made or locked there (a read-only folder, ENOLCK)
    };
    struct Taken {
        Outcome outcome = Outcome::Unavailable;
        std::shared_ptr<FileLock> lock;  // Held only
        std::string problem;             // Unavailable: why
    };

    static Taken take(const std::filesystem::path& file);
    // Beside the file's canonical path.
    static std::filesystem::path lockFile(const std::filesystem::path& file);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const std::filesystem::path& file() const { return m_file; }

private:
    FileLock(std::filesystem::path file, int descriptor);

    std::filesystem::path m_file;
    int m_descriptor;
};

}  // namespace velmora
