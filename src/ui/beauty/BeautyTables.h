#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace velmora::ui {

// Red, green and blue in 0…1, sRGB.
using Rgb = std::array<double, 3>;

// A ready-made makeup: the amounts and tints one tile of the makeup section writes at once.
struct MakeupLook {
    int id = 0;  // its place in all()
    QString name;
    double lip = 0;
    Rgb lipTint{};
    double blush = 0;
    Rgb blushTint{};
    double shadow = 0;
    Rgb shadowTint{};
    double contour = 0;
    int contourStyle = 0;  // row of BeautyExtras::contourStyles()
    double brow = 0;

    // Look 0, "Trống", has every amount at 0: applying it removes a look's makeup.
    static const std::vector<MakeupLook>& all();
};

// The skin finishes of the skin section; id 0 is none.
struct SkinFinish {
    int id = 0;
    QString name;
    static const std::vector<SkinFinish>& all();
};

// Target skin tones, lightest first; shown as unnamed dots.
struct SkinTone {
    static const std::vector<Rgb>& all();
};

struct LensColor {
    QString name;
    Rgb rgb{};
    static const std::vector<LensColor>& all();
    friend bool operator==(const LensColor&, const LensColor&) = default;
};

struct HairColor {
    QString name;
    Rgb rgb{};
    static const std::vector<HairColor>& all();
    friend bool operator==(const HairColor&, const HairColor&) = default;
};

// A named style list of the makeup section and what a first pick of one of its styles sets.
struct StyleList {
    QString idPrefix;            // "blushStyle", "browStyle", "linerStyle"
    std::vector<QString> names;  // in index order
    double firstPickAmount = 0;  // the amount a pick sets while the amount is below 0.01

    static const StyleList& blush();
    static const StyleList& brow();
    static const StyleList& liner();
};

// The swatch colours of one makeup row and the amount a first pick sets.
struct SwatchSet {
    std::vector<Rgb> colours;
    double firstPickAmount = 0;

    static const SwatchSet& lipstick();
    static const SwatchSet& blush();
    static const SwatchSet& eyeShadow();
};

// Colours the illustrations share.
inline constexpr Rgb kIllustrationSkin{0.96, 0.82, 0.72};
inline constexpr Rgb kDefaultHair{0.16, 0.12, 0.11};
inline constexpr Rgb kDefaultIris{0.35, 0.22, 0.14};

// The key form of a display name for picture lookups: diacritics folded away, "đ"/"Đ" to "d"/"D",
// lower case, spaces as "-" ("Đen tự nhiên" → "den-tu-nhien"; "" stays "").
QString artKeyForm(const QString& name);

}  // namespace velmora::ui
