#pragma once

#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// Capture facts of a photo file, read once when the photo enters the library.
struct PhotoMeta {
    std::optional<Date> captureDate;
    std::optional<std::string> camera;
    std::optional<std::string> lens;
    std::optional<long long> iso;
    std::optional<double> shutter;   // seconds
    std::optional<double> aperture;  // f-number
    std::optional<double> focal;     // millimetres
    long long width = 0;             // pixels as displayed (after orientation)
    long long height = 0;
    std::int64_t fileSize = 0;        // bytes
    std::optional<double> sharpness;  // filled by the sharpness measurement, never by read()

    // Never fails: whatever cannot be read stays absent (or 0).
    static PhotoMeta read(const std::filesystem::path& file);

    // "85mm  f/1.8  1/250s  ISO 400" from the parts present; empty without any.
    std::string exposureText() const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("captureDate", &PhotoMeta::captureDate);
        visit("camera", &PhotoMeta::camera);
        visit("lens", &PhotoMeta::lens);
        visit("iso", &PhotoMeta::iso);
        visit("shutter", &PhotoMeta::shutter);
        visit("aperture", &PhotoMeta::aperture);
        visit("focal", &PhotoMeta::focal);
        visit("width", &PhotoMeta::width);
        visit("height", &PhotoMeta::height);
        visit("fileSize", &PhotoMeta::fileSize);
        visit("sharpness", &PhotoMeta::sharpness);
    }

    friend bool operator==(const PhotoMeta&, const PhotoMeta&) = default;
};

void to_json(json::Json&, const PhotoMeta&);
void from_json(const json::Json&, PhotoMeta&);

// The camera name from the make and model tags: the model alone when it already begins with the
// make, else "make model"; none when both are blank.
std::optional<std::string> cameraName(std::string make, std::string model);

// "yyyy:MM:dd HH:mm:ss" in the local time zone; none when the text does not parse.
std::optional<Date> parseExifDate(const std::string& text);

}  // namespace velmora
