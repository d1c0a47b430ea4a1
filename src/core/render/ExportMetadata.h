#pragma once

#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace velmora {

// The metadata an exported file carries: with `keep`, the source's Exif, TIFF (IFD0), GPS and
// IPTC tags, without maker notes, thumbnails, XMP or vendor blocks; always Orientation 1, since
// the exported pixels are upright; Software "Velmora" when the source's TIFF tags were copied.
// Metadata that cannot be read from the source is skipped without error.
class ExportMetadata {
public:
    ExportMetadata(const std::filesystem::path& source, bool keep, int width, int height);
    ~ExportMetadata();
    ExportMetadata(ExportMetadata&&) noexcept;
    ExportMetadata& operator=(ExportMetadata&&) noexcept;

    // Merges the tags into an exported JPEG, PNG or TIFF file in place.
    Result<void> writeInto(const std::filesystem::path& file) const;
    // The Exif tags as a TIFF-structured block (byte-order mark first), for containers that take
    // Exif as one block (HEIC). IPTC has no place there and is left out.
    std::vector<std::uint8_t> exifBlock() const;

private:
    struct Tags;
    std::unique_ptr<Tags> m_tags;
};

}  // namespace velmora
