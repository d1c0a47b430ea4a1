#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora {

// The container of an image file, recognised by its first bytes rather than its name, so a
// renamed file still opens.
enum class PictureFormat { Unknown, Jpeg, Png, Tiff, Heif };
PictureFormat sniffPicture(const std::filesystem::path& file);

// The picture of a JPEG, PNG, TIFF or HEIF file, upright. JPEGs decode at the smallest DCT scale
// that keeps the long side at least `atLeast` pixels (0: full size).
Result<RgbImage> decodePicture(const std::filesystem::path& file, int atLeast = 0);

// The small picture stored inside a file, upright: the EXIF thumbnail of a JPEG, PNG or TIFF, the
// camera's preview of a RAW file. Fails when the file has none.
Result<RgbImage> embeddedThumbnail(const std::filesystem::path& file);

}  // namespace velmora
