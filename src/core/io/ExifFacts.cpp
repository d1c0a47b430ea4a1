/*
 * Reads a picture's metadata through exiv2 and turns it into a plain struct that no longer depends
 * on the library. Both public overloads pass a lambda that opens their source to readFacts, which
 * prepares the library, opens the image and lets factsOf collect the values. Small lookup helpers
 * turn a missing tag into an empty optional, so one absent tag does not spoil the rest, whereas an
 * exception from exiv2 discards the whole result.
 */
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

// An exposure of 1/125 is stored as the pair (1, 125) and gives 0.008. A zero denominator counts
// as absent, which avoids an infinity or NaN.
std::optional<double> real(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0) return std::nullopt;
    const Exiv2::Rational value = found->toRational(0);
    if (value.second == 0) return std::nullopt;
    return double(value.first) / double(value.second);
}

// Takes the first component when the tag holds several values.
std::optional<long long> integer(const Exiv2::ExifData& exif, const char* key) {
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0) return std::nullopt;
    return (long long)found->toLong(0);
}

void prepareLibrary() {
    static std::once_flag once;
    // Threads that arrive during the first call wait here until it finishes, so none goes on with
    // a half-prepared parser.
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // Reading XMP sets the parser up on first use, which is not thread-safe; pictures are read
        // from several threads at once.
        Exiv2::XmpParser::initialize();
    });
}

ExifFacts factsOf(Exiv2::Image& image) {
    // Has to come first: the size and the tag containers queried below are filled by this call. It
    // throws on unreadable data, which readFacts catches.
    image.readMetadata();
    ExifFacts facts;
    facts.pixelWidth = image.pixelWidth();
    facts.pixelHeight = image.pixelHeight();
    const Exiv2::ExifData& exif = image.exifData();
    facts.orientation = integer(exif, "Exif.Image.Orientation");
    facts.dateTimeOriginal = text(exif, "Exif.Photo.DateTimeOriginal");
    facts.dateTime = text(exif, "Exif.Image.DateTime");
    facts.make = text(exif, "Exif.Image.Make");
    facts.model = text(exif, "Exif.Image.Model");
    facts.lensModel = text(exif, "Exif.Photo.LensModel");
    const Exiv2::XmpData& xmp = image.xmpData();
    if (const auto lens = xmp.findKey(Exiv2::XmpKey("Xmp.aux.Lens")); lens != xmp.end())
        facts.auxLensModel = lens->toString();
    facts.iso = integer(exif, "Exif.Photo.ISOSpeedRatings");
    facts.exposureTime = real(exif, "Exif.Photo.ExposureTime");
    facts.fNumber = real(exif, "Exif.Photo.FNumber");
    facts.focalLength = real(exif, "Exif.Photo.FocalLength");
    return facts;
}

// The facts of the image `open` gives; none when exiv2 cannot open or read it.
template <typename Open>
std::optional<ExifFacts> readFacts(Open open) {
    prepareLibrary();
    try {
        Exiv2::Image::AutoPtr image = open();
        if (!image.get()) return std::nullopt;
        return factsOf(*image);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ExifFacts> readExifFacts(const std::filesystem::path& file) {
    return readFacts([&file] { return Exiv2::ImageFactory::open(file.string()); });
}

// The image is destroyed inside readFacts and the facts own their strings, so `bytes` need only
// outlive this call.
std::optional<ExifFacts> readExifFacts(std::span<const std::uint8_t> bytes) {
    return readFacts([bytes] { return Exiv2::ImageFactory::open(bytes.data(), long(bytes.size())); });
}

}  // namespace velmora

#pragma GCC diagnostic pop
