#pragma once

#include "beauty/BeautyTables.h"

#include <QSizeF>
#include <QVariantMap>

#include <optional>
#include <variant>

class QPainter;

namespace velmora::ui {

// A face with makeup, drawn in a 100 × 120 design space.
struct FaceArt {
    std::optional<Rgb> lip;  // absent: the default lips
    double lipAmount = 0;
    std::optional<Rgb> blush;
    double blushAmount = 0;
    std::optional<Rgb> shadow;
    double shadowAmount = 0;
    double brow = 0;  // eyebrow darkening
    int blushStyle = 0;
    int contourStyle = 0;  // 0: no contour; beyond the style list: its last style
    Rgb hair = kDefaultHair;

    // Colours only where the look's amounts are above 0; contour only where its contour is.
    static FaceArt fromLook(const MakeupLook& look);
    friend bool operator==(const FaceArt&, const FaceArt&) = default;
};

struct BrowArt {
    int style = 0;
    friend bool operator==(const BrowArt&, const BrowArt&) = default;
};

struct LinerArt {
    int style = 0;
    friend bool operator==(const LinerArt&, const LinerArt&) = default;
};

struct EyeArt {
    Rgb iris = kDefaultIris;
    int catchlight = 0;  // a catchlight shape number; one without shapes draws none
    friend bool operator==(const EyeArt&, const EyeArt&) = default;
};

struct SkinArt {
    int finish = 0;
    friend bool operator==(const SkinArt&, const SkinArt&) = default;
};

using Illustration = std::variant<FaceArt, BrowArt, LinerArt, EyeArt, SkinArt>;

// Draws the illustration over the whole of `size`, scaled uniformly into it and centred.
void drawIllustration(QPainter& painter, QSizeF size, const Illustration& art);

// The picture of one style of a style list: its illustration, and the key of its ready-made
// picture (empty for the lists drawn only).
struct StyleArt {
    Illustration art;
    QString key;
};
StyleArt styleArt(const StyleList& list, int style);

// The form a tile hands its view ({kind: "face", lip: [r, g, b], …}) and back; none for a map
// that names no illustration.
QVariantMap toVariantMap(const Illustration& art);
std::optional<Illustration> illustrationFromMap(const QVariantMap& map);

}  // namespace velmora::ui
