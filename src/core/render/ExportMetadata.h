#pragma once

#include "render/ExportSettings.h"
#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Exiv2 {
class Image;
}

namespace velmora {

// The metadata an exported file carries: with `keep`, the source's Exif, TIFF (IFD0), GPS and
// IPTC tags, without maker notes, thumbnails, XMP or vendor blocks; always Orientation 1, since
// the exported pixels are upright; Software "Velmora" when the source's TIFF tags were copied.
// Metadata that cannot be read from the source is skipped without error.
class ExportMetadata {
public:
    // `space` is the exported pixels' colour space: the Exif ColorSpace and interoperability tags
    // kept from the source are set to match it, so a wide-gamut file never claims sRGB.
    ExportMetadata(const std::filesystem::path& source, bool keep, int width, int height,
                   ExportSettings::ColorSpace space);
    ~ExportMetadata();
    ExportMetadata(ExportMetadata&&) noexcept;
    ExportMetadata& operator=(ExportMetadata&&) noexcept;

    // Merges the tags into an exported JPEG, PNG or TIFF file in place.
    Result<void> writeInto(const std::filesystem::path& file) const;
    // The same for the file's bytes held in memory: they become what the file would hold, without
    // reading the file back and writing it again.
    Result<void> writeInto(std::vector<std::uint8_t>& bytes) const;
    // The Exif tags as a TIFF-structured block (byte-order mark first), for containers that take
    // Exif as one block (HEIC). IPTC has no place there: see xmpPacket.
    std::vector<std::uint8_t> exifBlock() const;
    // The IPTC tags as an XMP packet (IPTC Core), for containers without an IPTC block (HEIC);
    // empty when there are none.
    std::string xmpPacket() const;

private:
    void mergeInto(Exiv2::Image& image) const;
    struct Tags;
    std::unique_ptr<Tags> m_tags;
};

}  // namespace velmora
