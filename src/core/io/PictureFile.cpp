#include "io/PictureFile.h"

#include "io/Heif.h"
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/Png.h"
#include "io/Tiff.h"

#include <array>
#include <fstream>

namespace velmora {

PictureFormat sniffPictureFormat(const std::filesystem::path& file) {
    std::array<unsigned char, 12> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return PictureFormat::Unknown;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return PictureFormat::Jpeg;
    if (std::memcmp(head.data(), "\x89PNG", 4) == 0) return PictureFormat::Png;
    if (std::memcmp(head.data(), "II*\0", 4) == 0 || std::memcmp(head.data(), "MM\0*", 4) == 0) return PictureFormat::Tiff;
    if (std::memcmp(head.data() + 4, "ftyp", 4) == 0) return PictureFormat::Heif;
    return PictureFormat::Unknown;
}

Result<StoredPicture> readStoredPicture(const std::filesystem::path& file) {
    const auto withExifOrientation = [&file](StoredPicture picture) {
        picture.orientation = exifOrientation(file);
        return picture;
    };
    switch (sniffPictureFormat(file)) {
    case PictureFormat::Jpeg: return jpeg::decodeStored(file).map(withExifOrientation);
    case PictureFormat::Png: return png::decodeFile(file).map(withExifOrientation);
    case PictureFormat::Tiff: return tiff::decodeFile(file);
    case PictureFormat::Heif: return heif::decodeFile(file);
    case PictureFormat::Unknown: break;
    }
    return failure("Unrecognised image file: " + file.string());
}

}  // namespace velmora
