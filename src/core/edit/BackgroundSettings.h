#pragma once

#include "edit/AIResultRef.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// What lies behind the people: kept, blurred, replaced or transparent; backdrop cleaning;
// and the sky replacement. Fractions 0…1; clamps nothing.
struct BackgroundSettings {
    enum class Mode { Original, Blur, Color, Image, Transparent };

    Mode mode = Mode::Original;
    double clean = 0;                          // backdrop cleaning strength
    double blur = 0.5;                         // background blur strength of Mode::Blur
    std::vector<double> color{1.0, 1.0, 1.0};  // red, green, blue of Mode::Color
    std::optional<std::string> imagePath;      // the picture of Mode::Image
    double feather = 0.3;                      // softness of the edge around the people
    std::int64_t skyStyle = 0;                 // index into the sky styles; 0 no sky replacement
    double sky = 0.85;                         // sky replacement strength
    std::optional<AIResultRef> skyAI;          // a sky made for this photo by the AI service

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("mode", &BackgroundSettings::mode);
        visit("clean", &BackgroundSettings::clean);
        visit("blur", &BackgroundSettings::blur);
        visit("color", &BackgroundSettings::color);
        visit("imagePath", &BackgroundSettings::imagePath);
        visit("feather", &BackgroundSettings::feather);
        visit("skyStyle", &BackgroundSettings::skyStyle);
        visit("sky", &BackgroundSettings::sky);
        visit("skyAI", &BackgroundSettings::skyAI);
    }

    friend bool operator==(const BackgroundSettings&, const BackgroundSettings&) = default;
};

inline constexpr std::array kBackgroundModes{BackgroundSettings::Mode::Original, BackgroundSettings::Mode::Blur,
                                             BackgroundSettings::Mode::Color, BackgroundSettings::Mode::Image,
                                             BackgroundSettings::Mode::Transparent};

constexpr auto enumStrings(BackgroundSettings::Mode) {
    using Mode = BackgroundSettings::Mode;
    return std::array{
        std::pair{Mode::Original, std::string_view("original")}, std::pair{Mode::Blur, std::string_view("blur")},
        std::pair{Mode::Color, std::string_view("color")}, std::pair{Mode::Image, std::string_view("image")},
        std::pair{Mode::Transparent, std::string_view("transparent")}};
}

std::string title(BackgroundSettings::Mode);  // localised display title

void to_json(json::Json&, const BackgroundSettings&);
void from_json(const json::Json&, BackgroundSettings&);

}  // namespace velmora
