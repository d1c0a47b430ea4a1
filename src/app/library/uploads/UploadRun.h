#pragma once

#include "util/Uuid.h"

#include <memory>
#include <vector>

namespace velmora {

class ExportJob;

// A photo's standing in the cloud copies of its project: not sent, on its way, current, or
// edited since it was sent.
enum class CloudState { NotYet, Sending, Up, Stale };

// Where one photo of a re-upload run stands; the last three are final.
enum class RefreshStage { Waiting, Exporting, Exported, Uploading, Done, Failed, Stopped };

// The current re-upload run: its photos in the order they joined, each once, and the export
// jobs that render them again, oldest first.
struct UploadRun {
    std::vector<Uuid> ids;
    std::vector<std::shared_ptr<ExportJob>> jobs;
    friend bool operator==(const UploadRun&, const UploadRun&) = default;
};

}  // namespace velmora
