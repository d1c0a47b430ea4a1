#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "util/Uuid.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// What an export reads of a photo and tells it back. The library's photos implement it, so
// delivery builds below the library and never sees the rest of them.
class ExportablePhoto {
public:
    virtual ~ExportablePhoto() = default;

    virtual const Uuid& photoId() const = 0;
    // The photo's own file, which the export develops.
    virtual const std::filesystem::path& sourceFile() const = 0;
    // The display name.
    virtual std::string name() const = 0;
    // The file an export's name starts from.
    virtual std::filesystem::path exportBaseURL() const = 0;
    // The analysis of the loaded photo; none until it is analysed (or when its load failed).
    virtual std::shared_ptr<const PhotoAnalysis> loadedAnalysis() const = 0;
    virtual const EditSettings& settings() const = 0;
    // The file of its last export.
    virtual void setExportedURL(std::optional<std::filesystem::path> url) = 0;

protected:
    ExportablePhoto() = default;
    ExportablePhoto(const ExportablePhoto&) = default;
    ExportablePhoto& operator=(const ExportablePhoto&) = default;
};

using ExportPhotoRef = std::shared_ptr<ExportablePhoto>;

}  // namespace velmora
