#pragma once

#include "io/StoredPicture.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora {

enum class PictureFormat { Unknown, Jpeg, Png, Tiff, Heif };

// The container, recognised by its first bytes and not its name, so a renamed file still opens.
PictureFormat sniffPictureFormat(const std::filesystem::path& file);

// The first picture of a JPEG, PNG, TIFF or HEIF file at its stored depth, with its orientation
// (EXIF for JPEG and PNG, the TIFF tag for TIFF; HEIF pictures come turned by their container)
// and its embedded colour profile.
Result<StoredPicture> readStoredPicture(const std::filesystem::path& file);

// The small picture stored inside a file, upright: the EXIF thumbnail of a JPEG, PNG or TIFF, the
// camera's preview of a RAW file. Fails when the file has none.
Result<RgbImage> embeddedThumbnail(const std::filesystem::path& file);

}  // namespace velmora
