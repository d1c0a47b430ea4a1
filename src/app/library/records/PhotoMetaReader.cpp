/*
 * Builds a PhotoMeta from the file size, the EXIF facts and, for RAW files, the RAW header. For
 * the tags EXIF wins and the RAW header fills the gaps; for the pixel size the RAW header wins.
 * Either source may be missing.
 */
#include "library/PhotoMeta.h"

#include "io/ExifFacts.h"
#include "io/Orientation.h"
#include "io/RawFile.h"

#include <cmath>
#include <system_error>

namespace velmora {
namespace {

// Zero, negative and non-finite values count as absent; others are rounded, so 99.6 gives 100.
std::optional<long long> wholeNumber(std::optional<double> value) {
    if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
    return static_cast<long long>(std::lround(*value));
}

}  // namespace

PhotoMeta PhotoMeta::read(const std::filesystem::path& file) {
    PhotoMeta meta;
    std::error_code error;
    // The error_code overload reports a missing file without throwing, and fileSize then stays 0.
    if (const auto size = std::filesystem::file_size(file, error); !error) meta.fileSize = std::int64_t(size);

    const auto exif = readExifFacts(file);
    // RAW headers give the developed size and, where exiv2 does not know the format, the tags.
    const auto raw = isRawFile(file) ? readRawFacts(file) : std::nullopt;
    if (!exif && !raw) return meta;

    long long width = exif ? exif->pixelWidth : 0, height = exif ? exif->pixelHeight : 0;
    int orientation = exif && exif->orientation ? int(*exif->orientation) : 1;
    if (raw) {
        width = raw->width;
        height = raw->height;
        if (!exif || !exif->orientation) orientation = raw->orientation;
    }
    // An orientation that swaps the sides turns 6000 x 4000 into 4000 x 6000.
    meta.width = swapsSides(orientation) ? height : width;
    meta.height = swapsSides(orientation) ? width : height;

    if (exif) {
        if (const auto& date = exif->dateTimeOriginal ? exif->dateTimeOriginal : exif->dateTime)
            meta.captureDate = parseExifDate(*date);
        meta.camera = cameraName(exif->make.value_or(""), exif->model.value_or(""));
        meta.lens = exif->lensModel ? exif->lensModel : exif->auxLensModel;
        meta.iso = exif->iso;
        meta.shutter = exif->exposureTime;
        meta.aperture = exif->fNumber;
        meta.focal = exif->focalLength;
    }
    if (raw) {
        // This tests the parsed result, so an EXIF date that does not parse also falls back to the
        // RAW time.
        if (!meta.captureDate && raw->unixTime) meta.captureDate = Date::fromUnix(*raw->unixTime);
        if (!meta.camera) meta.camera = cameraName(raw->make, raw->model);
        if (!meta.lens && !raw->lens.empty()) meta.lens = raw->lens;
        if (!meta.iso) meta.iso = wholeNumber(raw->iso);
        if (!meta.shutter) meta.shutter = raw->shutter;
        if (!meta.aperture) meta.aperture = raw->aperture;
        if (!meta.focal) meta.focal = raw->focal;
    }
    return meta;
}

}  // namespace velmora
