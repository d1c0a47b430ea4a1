#include "io/PictureFile.h"

#include "io/Heif.h"
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PictureProblem.h"
#include "io/Png.h"
#include "io/RawFile.h"
#include "io/Tiff.h"

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace velmora {

PictureFormat sniffPictureFormat(const std::filesystem::path& file) {
    std::array<unsigned char, 12> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return PictureFormat::Unknown;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return PictureFormat::Jpeg;
    if (std::memcmp(head.data(), "\x89PNG", 4) == 0) return PictureFormat::Png;
    if (std::memcmp(head.data(), "II*\0", 4) == 0 || std::memcmp(head.data(), "MM\0*", 4) == 0)
        return PictureFormat::Tiff;
    if (std::memcmp(head.data() + 4, "ftyp", 4) == 0) return PictureFormat::Heif;
    return PictureFormat::Unknown;
}

Result<StoredPicture> readStoredPicture(const std::filesystem::path& file) {
    const auto withExifOrientation = [&file](StoredPicture picture) {
        picture.orientation = exifOrientation(file);
        return picture;
    };
    // A file that is gone, or a folder: said so, not taken for a format nobody reads.
    if (std::ifstream probe(file, std::ios::binary); !probe || std::filesystem::is_directory(file))
        return failure(std::string(kCannotOpenPicture) + file.string() + ": " + std::strerror(errno));
    switch (sniffPictureFormat(file)) {
    case PictureFormat::Jpeg: return jpeg::decodeStored(file).map(withExifOrientation);
    case PictureFormat::Png: return png::decodeFile(file).map(withExifOrientation);
    case PictureFormat::Tiff: return tiff::decodeFile(file);
    case PictureFormat::Heif: return heif::decodeFile(file);
    case PictureFormat::Unknown: break;
    }
    return failure("Unrecognised image file: " + file.string());
}

Result<RgbImage> embeddedThumbnail(const std::filesystem::path& file) {
    if (isRawFile(file)) return rawEmbeddedPreview(file);
    std::vector<std::uint8_t> bytes;
    int orientation = 1;
    try {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        auto image = Exiv2::ImageFactory::open(file.string());
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::DataBuf thumbnail = Exiv2::ExifThumbC(exif).copy();
        if (thumbnail.size_ > 0) bytes.assign(thumbnail.pData_, thumbnail.pData_ + thumbnail.size_);
        if (const auto o = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")); o != exif.end() && o->count() > 0)
            orientation = int(o->toLong(0));
    } catch (const std::exception& e) {
        return failure(std::string("Unreadable image metadata: ") + e.what());
    }
    if (bytes.empty()) return failure("No embedded thumbnail in " + file.string());
    // The thumbnail is stored as the camera held it, like the main picture.
    return jpeg::decode(bytes).map([orientation](const RgbImage& p) { return oriented(p, orientation); });
}

}  // namespace velmora
