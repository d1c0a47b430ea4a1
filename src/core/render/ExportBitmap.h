#pragma once

#include "io/JpegRows.h"
#include "render/ExportSettings.h"
#include "util/Error.h"
#include "util/SpareMemory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// The encoded pixels of one export: rows top-down, RGB or RGBA, 8 or 16 bits per sample
// (16-bit samples in native byte order), with the ICC profile of their colour space.
struct ExportBitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    int bytesPerSample = 1;
    UnsetPictureBytes pixels;  // every row is written before it is read
    // JPEG only: the rows encoded as they are made; reads `pixels`, so it goes first.
    std::unique_ptr<jpeg::RowEncoder> encoding;
    std::vector<std::uint8_t> iccProfile;
    double pngGamma = 0;  // the profile's curve as one exponent, for PNG's gAMA chunk; 0: none
    // HEIC only: Exif (TIFF-structured, from ExportMetadata::exifBlock) that the container
    // carries; the other formats get their metadata written into the file afterwards.
    std::vector<std::uint8_t> heicExif;
    std::string heicXmp;  // HEIC only: IPTC as an XMP packet, since HEIF has no IPTC block

    std::size_t rowBytes() const { return std::size_t(width) * std::size_t(channels) * std::size_t(bytesPerSample); }
    std::uint8_t* row(int y) { return pixels.data() + std::size_t(y) * rowBytes(); }
    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * rowBytes(); }
};

// The JPEG encoder's quality (1…100) for an export's quality of 0…1.
int jpegQuality(double quality);

// Writes the bitmap as one image in `format` (quality 0…1 for JPEG and HEIC) to `file`, which is
// created or replaced; the ICC profile is embedded. JPEG takes 8-bit RGB only; its bytes are the
// encoding's when the bitmap has one.
Result<void> writeExportBitmap(const ExportBitmap& bitmap, ExportSettings::Format format, double quality,
                               const std::filesystem::path& file);
// The bytes writeExportBitmap writes for a JPEG, kept in memory.
Result<std::vector<std::uint8_t>> jpegFileBytes(const ExportBitmap& bitmap, double quality);
// Creates or replaces `file` with `bytes`.
Result<void> writeFileBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);

}  // namespace velmora
