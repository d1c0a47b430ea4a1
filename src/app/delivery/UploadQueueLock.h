#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

// This process's exclusive hold on one upload queue file: an flock on "<queue>.lock" beside it,
// kept until the last holder lets go. Engines of one process share the hold; no other process can
// take it meanwhile, so two windows on one catalog folder never write over each other's queue. The
// file is known by its canonical path, and the lock file is never inherited by a started program.
class UploadQueueLock {
public:
    enum class Outcome {
        Held,         // this process holds the queue
        Busy,         // another process holds it
        Unavailable,  // no lock file can be made or locked there (a read-only folder, ENOLCK)
    };
    struct Taken {
        Outcome outcome = Outcome::Unavailable;
        std::shared_ptr<UploadQueueLock> lock;  // Held only
        std::string problem;                    // Unavailable: why
    };

    static Taken take(const std::filesystem::path& queueFile);
    static std::filesystem::path lockFile(const std::filesystem::path& queueFile);

    ~UploadQueueLock();
    UploadQueueLock(const UploadQueueLock&) = delete;
    UploadQueueLock& operator=(const UploadQueueLock&) = delete;

private:
    explicit UploadQueueLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
};

}  // namespace velmora
