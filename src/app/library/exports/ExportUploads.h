#pragma once

#include "library/PhotoItem.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace velmora {

class ExportJob;
class GoogleDrive;
class LiveShare;

// What the exports ask of the uploads above them: the early and the final hand-off of written
// files to the cloud copies, the current re-upload run, the engine of the cloud albums and Google.
class ExportUploads {
public:
    // One written file to the project's cloud album; true when it was queued.
    virtual bool sendExportedNow(const PhotoRef& photo, const std::filesystem::path& file, bool toNimbra) = 0;
    // A finished job's files to the live albums waiting for them (none: the export wrote nothing).
    virtual void sendExportedLive(const std::vector<PhotoRef>& photos,
                                  const std::vector<std::optional<std::filesystem::path>>& files) = 0;
    // A finished job's photos to the re-upload run.
    virtual void uploadsRefreshed(const std::vector<PhotoRef>& photos) = 0;
    // A job changed: the run tells its watchers when the job is one of its own.
    virtual void exportJobChanged(const ExportJob& job) = 0;
    virtual LiveShare& liveShare() const = 0;
    // Google Photos and Google Drive, when signed in.
    virtual GoogleDrive* googleDrive() const = 0;

protected:
    ~ExportUploads() = default;
};

}  // namespace velmora
