#pragma once

#include "edit/LiquifyStroke.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One brush stroke of a brushed mask component. Read strictly: all six keys are required.
struct MaskStroke {
    bool erase = false;                        // removes from the brushed region instead of painting
    double radius = 0;                         // brush size
    double feather = 0;                        // softness of the brush edge
    double flow = 0;                           // paint strength
    bool autoMask = false;                     // JSON "auto": paints only colours like those under the brush centre
    std::vector<LiquifyStroke::Point> points;  // path of the brush centre

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("erase", &MaskStroke::erase);
        visit("radius", &MaskStroke::radius);
        visit("feather", &MaskStroke::feather);
        visit("flow", &MaskStroke::flow);
        visit("auto", &MaskStroke::autoMask);
        visit("points", &MaskStroke::points);
    }

    friend bool operator==(const MaskStroke&, const MaskStroke&) = default;
};

void to_json(json::Json&, const MaskStroke&);
void from_json(const json::Json&, MaskStroke&);

// One term of a local adjustment's mask: a region found by analysis, a brushed region, a
// gradient, or a colour or luminance range, joined to the terms before it by `op`. Every
// component carries every field; the renderer reads those of its kind. Positions are fractions
// of the photo (origin top left, y down).
struct MaskComponent {
    enum class Kind {
        Subject,
        Sky,
        Background,
        FaceSkin,
        BodySkin,
        Skin,
        Hair,
        Brows,
        Eyes,
        Lips,
        Clothes,
        Brush,
        Linear,
        Radial,
        Color,
        Luminance,
    };
    enum class Op { Add, Subtract, Intersect };

    Uuid id = Uuid::random();
    Kind kind = Kind::Subject;
    Op op = Op::Add;
    bool invert = false;
    double x0 = 0.5;  // linear gradient: start point
    double y0 = 0.05;
    double x1 = 0.5;  // linear gradient: end point
    double y1 = 0.45;
    double centerX = 0.5;  // radial gradient
    double centerY = 0.45;
    double radiusX = 0.3;   // fraction of the width
    double radiusY = 0.35;  // fraction of the height
    double feather = 0.5;
    std::vector<MaskStroke> strokes;            // brush, in painting order
    std::vector<LiquifyStroke::Point> samples;  // colour range: the picked points
    double range = 0.5;                         // colour range: distance from the picked colours
    double lumLow = 0.6;                        // luminance range, 0 black … 1 white
    double lumHigh = 1.0;
    double lumFeather = 0.15;

    MaskComponent() = default;
    explicit MaskComponent(Kind kind, Op op = Op::Add) : kind(kind), op(op) {}

    static const std::array<Kind, 16>& allKinds();
    // The person-part kinds the mask menus group together.
    static const std::array<Kind, 7>& people();
    static std::string title(Kind);  // localised
    static std::string_view icon(Kind);
    static bool isGradient(Kind kind) { return kind == Kind::Linear || kind == Kind::Radial; }
    // Drawn or picked on the image.
    static bool usesCanvas(Kind kind) {
        return kind == Kind::Brush || kind == Kind::Linear || kind == Kind::Radial || kind == Kind::Color;
    }

    static const std::array<Op, 3>& allOps();
    static std::string title(Op);  // localised
    static std::string_view icon(Op);

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &MaskComponent::id, fields::derivedId);
        visit("kind", &MaskComponent::kind);
        visit("op", &MaskComponent::op);
        visit("invert", &MaskComponent::invert);
        visit("x0", &MaskComponent::x0);
        visit("y0", &MaskComponent::y0);
        visit("x1", &MaskComponent::x1);
        visit("y1", &MaskComponent::y1);
        visit("centerX", &MaskComponent::centerX);
        visit("centerY", &MaskComponent::centerY);
        visit("radiusX", &MaskComponent::radiusX);
        visit("radiusY", &MaskComponent::radiusY);
        visit("feather", &MaskComponent::feather);
        visit("strokes", &MaskComponent::strokes);
        visit("samples", &MaskComponent::samples);
        visit("range", &MaskComponent::range);
        visit("lumLow", &MaskComponent::lumLow);
        visit("lumHigh", &MaskComponent::lumHigh);
        visit("lumFeather", &MaskComponent::lumFeather);
    }

    friend bool operator==(const MaskComponent&, const MaskComponent&) = default;
};

constexpr auto enumStrings(MaskComponent::Kind) {
    using K = MaskComponent::Kind;
    return std::array{
        std::pair{K::Subject, std::string_view("subject")},
        std::pair{K::Sky, std::string_view("sky")},
        std::pair{K::Background, std::string_view("background")},
        std::pair{K::FaceSkin, std::string_view("faceSkin")},
        std::pair{K::BodySkin, std::string_view("bodySkin")},
        std::pair{K::Skin, std::string_view("skin")},
        std::pair{K::Hair, std::string_view("hair")},
        std::pair{K::Brows, std::string_view("brows")},
        std::pair{K::Eyes, std::string_view("eyes")},
        std::pair{K::Lips, std::string_view("lips")},
        std::pair{K::Clothes, std::string_view("clothes")},
        std::pair{K::Brush, std::string_view("brush")},
        std::pair{K::Linear, std::string_view("linear")},
        std::pair{K::Radial, std::string_view("radial")},
        std::pair{K::Color, std::string_view("color")},
        std::pair{K::Luminance, std::string_view("luminance")},
    };
}

constexpr auto enumStrings(MaskComponent::Op) {
    using O = MaskComponent::Op;
    return std::array{std::pair{O::Add, std::string_view("add")}, std::pair{O::Subtract, std::string_view("subtract")},
                      std::pair{O::Intersect, std::string_view("intersect")}};
}

void to_json(json::Json&, const MaskComponent&);
void from_json(const json::Json&, MaskComponent&);

// The hash of a brushed component's stroke list, the key of the renderer's brush-mask cache.
std::size_t hashStrokes(const std::vector<MaskStroke>& strokes);

}  // namespace velmora

template <>
struct std::hash<velmora::MaskStroke> {
    std::size_t operator()(const velmora::MaskStroke& stroke) const noexcept;
};
