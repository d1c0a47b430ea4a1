#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace velmora {

// The EXIF and TIFF tags of an image file that the library and the decoders use, as stored
// (texts untrimmed). Absent tags stay absent.
struct ExifFacts {
    long long pixelWidth = 0;  // as stored, before orientation; 0 when the format does not say
    long long pixelHeight = 0;
    std::optional<long long> orientation;
    std::optional<std::string> dateTimeOriginal;  // Exif.Photo.DateTimeOriginal
    std::optional<std::string> dateTime;          // Exif.Image.DateTime
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<std::string> lensModel;     // Exif.Photo.LensModel
    std::optional<std::string> auxLensModel;  // Xmp.aux.Lens
    std::optional<long long> iso;             // first ISO speed rating
    std::optional<double> exposureTime;       // seconds
    std::optional<double> fNumber;
    std::optional<double> focalLength;  // millimetres
};

// None when the file cannot be opened as an image of a format exiv2 knows.
std::optional<ExifFacts> readExifFacts(const std::filesystem::path& file);
// The same from an image file's bytes in memory.
std::optional<ExifFacts> readExifFacts(std::span<const std::uint8_t> bytes);

}  // namespace velmora
