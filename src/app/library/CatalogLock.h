#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

// This process's exclusive hold on one catalog file: an flock on "<catalog>.lock" beside it,
// kept until the last holder lets go. Libraries of one process share the hold; no other process
// can take it meanwhile. The catalog is known by its canonical path (links resolved), so every
// spelling of one file meets the same lock. The lock file is never inherited by a started program.
class CatalogLock {
public:
    enum class Outcome {
        Held,         // this process holds the catalog
        Busy,         // another process holds it
        Unavailable,  // no lock file can be made or locked there (a read-only folder, ENOLCK)
    };
    struct Taken {
        Outcome outcome = Outcome::Unavailable;
        std::shared_ptr<CatalogLock> lock;  // Held only
        std::string problem;                // Unavailable: why
    };

    static Taken take(const std::filesystem::path& catalogFile);
    // Beside the catalog's canonical path.
    static std::filesystem::path lockFile(const std::filesystem::path& catalogFile);

    ~CatalogLock();
    CatalogLock(const CatalogLock&) = delete;
    CatalogLock& operator=(const CatalogLock&) = delete;

    const std::filesystem::path& catalogFile() const { return m_catalogFile; }

private:
    CatalogLock(std::filesystem::path catalogFile, int descriptor);

    std::filesystem::path m_catalogFile;
    int m_descriptor;
};

}  // namespace velmora
