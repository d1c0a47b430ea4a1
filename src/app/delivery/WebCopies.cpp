/*
 * Makes two kinds of JPEG copies of a picture. The small pair starts from upright pixels: the view
 * is encoded first and the thumbnail is derived from that JPEG. The full copy takes the stored
 * pixels unturned, converts them to sRGB, encodes them and then merges in the source's metadata
 * without its GPS entries. A failed step gives no copy at all, never a partial one.
 */
#include "delivery/WebCopies.h"

#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PictureColor.h"
#include "io/PictureFile.h"
#include "io/QuickImage.h"
#include "io/RawFile.h"
#include "io/Resample.h"

#include <exiv2/exiv2.hpp>

#include <mutex>
#include <span>

namespace velmora::WebCopies {
namespace {

QByteArray bytes(const std::vector<std::uint8_t>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

std::optional<QByteArray> jpegOf(const RgbImage& image, int quality) {
    auto encoded = jpeg::encode(image, quality);
    if (!encoded) return std::nullopt;
    return bytes(*encoded);
}

// The first picture of a JPEG or RAW file the quick way (JPEGs decode at a reduced scale that
// still covers the edge), any other picture file in full; upright, within `edge`.
std::optional<RgbImage> upright(const std::filesystem::path& file, int edge) {
    if (sniffPictureFormat(file) == PictureFormat::Jpeg || isRawFile(file)) {
        // When the quick way fails there is no second attempt with the full decoder below.
        if (auto quick = quickImage(file, edge)) return std::move(*quick);
        return std::nullopt;
    }
    auto stored = readStoredPicture(file);
    if (!stored || stored->empty()) return std::nullopt;
    // Fitting before turning leaves fewer pixels to turn, and the limit is the same for both
    // sides, so the order doesn't change the fit.
    return oriented(fitWithin(srgbPicture(*stored), edge), stored->orientation);
}

void prepareExiv2() {
    // The XMP parser's setup is not thread-safe, and copies may be made on several workers at
    // once, so it runs exactly once before the first use.
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

bool isGps(const std::string& key) {
    // Exif.Image.GPSTag is the pointer to the GPS directory and has to go along with the
    // directory's entries.
    return key.starts_with("Exif.GPSInfo.") || key == "Exif.Image.GPSTag" || key.starts_with("Xmp.exif.GPS");
}

// The source's Exif, IPTC and XMP without GPS, merged into the encoded JPEG.
std::optional<QByteArray> withMetadata(const std::filesystem::path& source, const QByteArray& encoded) {
    prepareExiv2();
    try {
        auto from = Exiv2::ImageFactory::open(source.string());
        if (!from.get()) return encoded;
        from->readMetadata();
        Exiv2::ExifData exif;
        // The embedded thumbnail's entries are left out as well, so the copy doesn't carry a
        // second, older picture.
        for (const auto& datum : from->exifData())
            if (!isGps(datum.key()) && datum.groupName() != "Thumbnail") exif.add(datum);
        Exiv2::XmpData xmp;
        for (const auto& datum : from->xmpData())
            if (!isGps(datum.key())) xmp.add(datum);
        auto into =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()));
        if (!into.get()) return std::nullopt;
        into->readMetadata();
        into->setExifData(exif);
        into->setIptcData(from->iptcData());
        into->setXmpData(xmp);
        into->writeMetadata();
        Exiv2::BasicIo& io = into->io();
        // Writing leaves the position elsewhere in the memory file, and read() starts at the
        // current one, so it has to be rewound to return the whole JPEG.
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf data = io.read(long(io.size()));
        return QByteArray(reinterpret_cast<const char*>(data.pData_), qsizetype(data.size_));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<WebCopy> make(const std::filesystem::path& file) {
    const auto view = upright(file, kViewEdge);
    if (!view || view->empty()) return std::nullopt;
    return make(*view);
}

// The image is not resized here: a caller passing its own pixels fits them within kViewEdge first.
// The width and height returned are those of the view, not the thumbnail.
std::optional<WebCopy> make(const RgbImage& image) {
    if (image.empty()) return std::nullopt;
    auto view = jpegOf(image, kViewQuality);
    if (!view) return std::nullopt;
    // The edge passed here lets the decoder work at a reduced scale; its result may still be
    // larger than kThumbEdge, so fitWithin brings it down. A 2048 × 1536 view ends as 480 × 360.
    auto decoded = jpeg::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(view->constData()), std::size_t(view->size())), kThumbEdge);
    if (!decoded) return std::nullopt;
    auto thumb = jpegOf(fitWithin(*decoded, kThumbEdge), kThumbQuality);
    if (!thumb) return std::nullopt;
    return WebCopy{std::move(*thumb), std::move(*view), image.width, image.height};
}

std::optional<QByteArray> full(const std::filesystem::path& file) {
    RgbImage pixels;
    // The pixels stay unturned because withMetadata() copies the orientation tag; turning them
    // here would make viewers turn the picture twice.
    if (auto stored = readStoredPicture(file); stored && !stored->empty()) {
        pixels = srgbPicture(*stored);
    } else {
        return std::nullopt;
    }
    auto encoded = jpegOf(pixels, kFullQuality);
    if (!encoded) return std::nullopt;
    return withMetadata(file, *encoded);
}

}  // namespace velmora::WebCopies
