#include "io/ExifFacts.h"

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <cmath>
#include <mutex>

namespace velmora {
namespace {

std::optional<std::string> text(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0) return std::nullopt;
    return found->toString();
}

std::optional<double> real(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0) return std::nullopt;
    const Exiv2::Rational value = found->toRational(0);
    if (value.second == 0) return std::nullopt;
    return double(value.first) / double(value.second);
}

std::optional<long long> integer(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0) return std::nullopt;
    return (long long)found->toLong(0);
}

void quietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

}  // namespace

std::optional<ExifFacts> readExifFacts(const std::filesystem::path& file) {
    quietLibrary();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file.string());
        if (!image.get()) return std::nullopt;
        image->readMetadata();
        ExifFacts facts;
        facts.pixelWidth = image->pixelWidth();
        facts.pixelHeight = image->pixelHeight();
        const Exiv2::ExifData& exif = image->exifData();
        facts.orientation = integer(exif, "Exif.Image.Orientation");
        facts.dateTimeOriginal = text(exif, "Exif.Photo.DateTimeOriginal");
        facts.dateTime = text(exif, "Exif.Image.DateTime");
        facts.make = text(exif, "Exif.Image.Make");
        facts.model = text(exif, "Exif.Image.Model");
        facts.lensModel = text(exif, "Exif.Photo.LensModel");
        const Exiv2::XmpData& xmp = image->xmpData();
        if (const auto lens = xmp.findKey(Exiv2::XmpKey("Xmp.aux.Lens")); lens != xmp.end()) facts.auxLensModel = lens->toString();
        facts.iso = integer(exif, "Exif.Photo.ISOSpeedRatings");
        facts.exposureTime = real(exif, "Exif.Photo.ExposureTime");
        facts.fNumber = real(exif, "Exif.Photo.FNumber");
        facts.focalLength = real(exif, "Exif.Photo.FocalLength");
        return facts;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmora

#pragma GCC diagnostic pop
