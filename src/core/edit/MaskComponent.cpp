/*
 * Supplies the lists, localised titles, icon names, JSON conversion and stroke hashes of mask
 * components. The list of kinds is derived from the enumStrings table in the header, while titles
 * and icons are switches over the enumerators, so a new kind needs an entry in each. Hashing runs
 * from the stroke list through each stroke down to its points, and covers the same fields that
 * stroke equality compares.
 */
#include "edit/MaskComponent.h"

#include "edit/HashCombine.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

const std::array<Kind, 16>& MaskComponent::allKinds() {
    // Evaluated at compile time, in the order of the enumStrings table. The size 16 is written by
    // hand: with a shorter table the index would leave its bounds and compilation would fail, but
    // a longer table would compile and its last kinds would be missing here.
    static constexpr auto kinds = [] {
        std::array<Kind, 16> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = enumStrings(Kind{})[i].first;
        return all;
    }();
    return kinds;
}

const std::array<Kind, 7>& MaskComponent::people() {
    // Skin is not listed, since its title names face and body skin together and both are here on
    // their own.
    static constexpr std::array<Kind, 7> kinds{Kind::FaceSkin, Kind::BodySkin, Kind::Hair,   Kind::Brows,
                                               Kind::Eyes,     Kind::Lips,     Kind::Clothes};
    return kinds;
}

// QT_TRANSLATE_NOOP marks a literal for Qt's string extraction and yields it unchanged, so
// localized() receives the Vietnamese source text.
std::string MaskComponent::title(Kind kind) {
    switch (kind) {
    case Kind::Subject: return localized(QT_TRANSLATE_NOOP("Velmora", "Chủ thể (người)"));
    case Kind::Sky: return localized(QT_TRANSLATE_NOOP("Velmora", "Bầu trời"));
    case Kind::Background: return localized(QT_TRANSLATE_NOOP("Velmora", "Phông nền"));
    case Kind::FaceSkin: return localized(QT_TRANSLATE_NOOP("Velmora", "Da mặt"));
    case Kind::BodySkin: return localized(QT_TRANSLATE_NOOP("Velmora", "Da người"));
    case Kind::Skin: return localized(QT_TRANSLATE_NOOP("Velmora", "Da (mặt + người)"));
    case Kind::Hair: return localized(QT_TRANSLATE_NOOP("Velmora", "Tóc"));
    case Kind::Brows: return localized(QT_TRANSLATE_NOOP("Velmora", "Lông mày"));
    case Kind::Eyes: return localized(QT_TRANSLATE_NOOP("Velmora", "Mắt"));
    case Kind::Lips: return localized(QT_TRANSLATE_NOOP("Velmora", "Môi"));
    case Kind::Clothes: return localized(QT_TRANSLATE_NOOP("Velmora", "Quần áo"));
    case Kind::Brush: return localized(QT_TRANSLATE_NOOP("Velmora", "Cọ"));
    case Kind::Linear: return localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển sắc thẳng"));
    case Kind::Radial: return localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển sắc tròn"));
    case Kind::Color: return localized(QT_TRANSLATE_NOOP("Velmora", "Dải màu"));
    case Kind::Luminance: return localized(QT_TRANSLATE_NOOP("Velmora", "Dải sáng"));
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer. Leaving
    // out a default label lets compilers warn when a new kind has no case.
    return {};
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view MaskComponent::icon(Kind kind) {
    switch (kind) {
    case Kind::Subject: return "person.fill";
    case Kind::Sky: return "cloud.sun.fill";
    case Kind::Background: return "photo";
    case Kind::FaceSkin: return "face.smiling";
    case Kind::BodySkin: return "hand.raised.fill";
    case Kind::Skin: return "hand.raised.fill";
    case Kind::Hair: return "comb.fill";
    case Kind::Brows: return "eyebrow";
    case Kind::Eyes: return "eye.fill";
    case Kind::Lips: return "mouth.fill";
    case Kind::Clothes: return "tshirt.fill";
    case Kind::Brush: return "paintbrush.pointed.fill";
    case Kind::Linear: return "rectangle.bottomhalf.filled";
    case Kind::Radial: return "circle.circle";
    case Kind::Color: return "eyedropper.halffull";
    case Kind::Luminance: return "sun.max.fill";
    }
    return {};
}

const std::array<Op, 3>& MaskComponent::allOps() {
    static constexpr std::array<Op, 3> ops{Op::Add, Op::Subtract, Op::Intersect};
    return ops;
}

std::string MaskComponent::title(Op op) {
    switch (op) {
    case Op::Add: return localized(QT_TRANSLATE_NOOP("Velmora", "Thêm"));
    case Op::Subtract: return localized(QT_TRANSLATE_NOOP("Velmora", "Bớt"));
    case Op::Intersect: return localized(QT_TRANSLATE_NOOP("Velmora", "Giao"));
    }
    return {};
}

std::string_view MaskComponent::icon(Op op) {
    switch (op) {
    case Op::Add: return "plus.circle.fill";
    case Op::Subtract: return "minus.circle.fill";
    case Op::Intersect: return "circle.lefthalf.filled";
    }
    return {};
}

void to_json(json::Json& j, const MaskStroke& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, MaskStroke& s) { json::readFields(j, s); }

void to_json(json::Json& j, const MaskComponent& c) { json::writeFields(j, c); }

void from_json(const json::Json& j, MaskComponent& c) { json::readFields(j, c); }

// The count is the starting seed, so an empty list hashes to 0; strokes are then folded in
// painting order.
std::size_t hashStrokes(const std::vector<MaskStroke>& strokes) {
    std::size_t seed = strokes.size();
    for (const auto& stroke : strokes) seed = hashCombine(seed, std::hash<MaskStroke>{}(stroke));
    return seed;
}

}  // namespace velmora

// Defined outside namespace velmora because a member of a std specialisation cannot be defined
// from within an unrelated namespace.
std::size_t std::hash<velmora::MaskStroke>::operator()(const velmora::MaskStroke& s) const noexcept {
    using velmora::hashCombine;
    using velmora::hashValue;
    // A field added to MaskStroke has to be folded in here as well: hashStrokes serves as a cache
    // key, and strokes differing only in an omitted field would produce the same key.
    std::size_t seed = hashCombine(std::size_t(s.erase), hashValue(s.radius));
    seed = hashCombine(seed, hashValue(s.feather));
    seed = hashCombine(seed, hashValue(s.flow));
    seed = hashCombine(seed, std::size_t(s.autoMask));
    seed = hashCombine(seed, s.points.size());
    for (const auto& point : s.points) seed = hashCombine(seed, std::hash<velmora::LiquifyStroke::Point>{}(point));
    return seed;
}
