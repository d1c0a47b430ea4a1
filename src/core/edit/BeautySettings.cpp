/*
 * Derives values from one set of portrait settings: scaled copies, warp tests, the skin finish
 * folded in, and the group, profile and body shape that apply to a face. Entries bound to a person
 * carry a position, which nearest() matches to a face centre. For profiles and body shapes such a
 * match wins over the group's entry, which wins over the fallback. Methods returning changed
 * settings work on a copy; setBody writes to the object itself.
 */
#include "edit/BeautySettings.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace velmora {
namespace {

constexpr double kWarpThreshold = 0.005;  // a shape amount counts as a warp above this magnitude
constexpr double kFaceReach = 0.08;       // face-bound entries match faces nearer than this

// Tests magnitudes, so a negative amount of a two-sided slider counts too.
bool anyWarp(std::initializer_list<double> values) {
    for (double v : values)
        if (std::fabs(v) > kWarpThreshold) return true;
    return false;
}

// The nearest entry to `point` closer than kFaceReach; of equal distances the earliest.
template <class Entry>
const Entry* nearest(const std::vector<Entry>& entries, PointD point) {
    const Entry* kept = nullptr;
    double keptDistance = 0;
    for (const Entry& entry : entries) {
        const double d = distance({entry.x, entry.y}, point);
        // The first entry is taken unconditionally, so keptDistance needs no sentinel; the strict
        // comparison keeps the earlier of two equally near entries.
        if (!kept || d < keptDistance) {
            kept = &entry;
            keptDistance = d;
        }
    }
    // The reach is tested once the nearest is known; a distance of exactly 0.08 is no match. The
    // pointer refers into `entries` and is valid while that vector is unchanged.
    return kept && keptDistance < kFaceReach ? kept : nullptr;
}

}  // namespace

// Starts from the defaults and zeroes the listed sliders. Other fields keep their defaults, so a
// new slider with a non-zero default has to be added to the list to be off here.
const BeautySettings& BeautySettings::off() {
    static const BeautySettings settings = [] {
        BeautySettings s;
        for (double* field : {&s.blemish, &s.redness, &s.darkCircles, &s.eyeBags, &s.crowsFeet, &s.foreheadLines,
                              &s.smileLines, &s.skinSmooth, &s.evenTone, &s.shine, &s.eyeBrighten, &s.teethWhiten})
            *field = 0;
        return s;
    }();
    return settings;
}

// The values are positional, so their order must follow BodyShape's. setBody is the inverse and
// has to cover the same nine fields.
BodyShape BeautySettings::body() const {
    return {extra.neckSlim, armSlim,        waistSlim, extra.bellySlim, extra.shoulderWidth,
            extra.chest,    extra.hipWidth, legSlim,   extra.bodySlim};
}

void BeautySettings::setBody(const BodyShape& shape) {
    extra.neckSlim = shape.neckSlim;
    armSlim = shape.armSlim;
    waistSlim = shape.waistSlim;
    extra.bellySlim = shape.bellySlim;
    extra.shoulderWidth = shape.shoulderWidth;
    extra.chest = shape.chest;
    extra.hipWidth = shape.hipWidth;
    legSlim = shape.legSlim;
    extra.bodySlim = shape.bodySlim;
}

// Multiplies without clamping: factor 0.5 turns waistSlim 0.6 into 0.3.
BeautySettings BeautySettings::scaledShape(double factor) const {
    BeautySettings s = *this;
    for (double* field : {&s.armpit, &s.legLengthen, &s.heightLengthen, &s.neckLengthen, &s.waistSlim, &s.armSlim,
                          &s.legSlim, &s.extra.bodySlim, &s.extra.shoulderWidth, &s.extra.chest, &s.extra.hipWidth,
                          &s.extra.neckSlim, &s.extra.bellySlim})
        *field *= factor;
    return s;
}

BeautySettings BeautySettings::scaledFace(double factor) const {
    BeautySettings s = *this;
    for (double* field : {&s.faceSlim, &s.jawSlim, &s.chinLength, &s.noseSlim, &s.headSmaller, &s.eyeEnlarge,
                          &s.lipsFuller, &s.extra.jawBone, &s.extra.cheekbone})
        *field *= factor;
    // An absent right-eye value stays absent, so that eye keeps following eyeEnlarge, which is
    // already scaled above.
    if (s.extra.eyeEnlargeR) *s.extra.eyeEnlargeR *= factor;
    for (auto field : BeautyExtras::faceShapeExtras()) s.extra.*field *= factor;
    return s;
}

// An absent right-eye value counts as 0, since eyeEnlarge then covers both eyes and is tested
// itself.
bool BeautySettings::hasFaceWarps() const {
    if (anyWarp({faceSlim, jawSlim, chinLength, noseSlim, headSmaller, eyeEnlarge, lipsFuller,
                 extra.eyeEnlargeR.value_or(0), extra.jawBone, extra.cheekbone}))
        return true;
    return std::ranges::any_of(BeautyExtras::faceShapeExtras(),
                               [this](auto field) { return std::fabs(extra.*field) > kWarpThreshold; });
}

// One non-zero shape for a group or a person is enough, even with all general body sliders at 0.
bool BeautySettings::hasBodyWarps() const {
    for (const auto& [group, shape] : bodyGroups)
        if (!shape.isZero()) return true;
    for (const auto& person : bodyPeople)
        if (!person.shape.isZero()) return true;
    return anyWarp({waistSlim, armSlim, legSlim, armpit, extra.bodySlim, extra.shoulderWidth, extra.chest,
                    extra.hipWidth, extra.neckSlim, extra.bellySlim});
}

// Takes from `other` what is tied to people or results in one photo, and the rest from this
// object. Group profiles and group body shapes stay, being keyed by group and not by position.
BeautySettings BeautySettings::keepingFaceTags(const BeautySettings& other) const {
    BeautySettings s = *this;
    s.faceTags = other.faceTags;
    s.personProfiles = other.personProfiles;
    s.bodyPeople = other.bodyPeople;
    s.extra.aiSkin = other.extra.aiSkin;
    return s;
}

// Gloss and detail are added, while smoothness and shine are raised to a floor. With look 1, gloss
// 0.5 becomes −0.15, and shine 0.2 becomes 0.55 but 0.7 stays. skinFinish remains set in the
// result, so a second call would add gloss and detail again.
BeautySettings BeautySettings::withSkinFinish() const {
    const auto look = SkinFinishLook::of(extra.skinFinish);
    if (!look) return *this;
    BeautySettings s = *this;
    s.extra.gloss = std::clamp(extra.gloss + look->gloss, -1.0, 1.0);
    s.extra.skinDetail = std::min(extra.skinDetail + look->detail, 1.0);
    s.skinSmooth = std::max(skinSmooth, look->minSmooth);
    s.shine = std::max(shine, look->minShine);
    return s;
}

std::optional<PersonGroup> BeautySettings::taggedGroup(PointD point) const {
    if (const FaceTag* tag = nearest(faceTags, point)) return tag->group;
    return std::nullopt;
}

std::optional<GroupProfile> BeautySettings::personProfile(PointD point) const {
    if (const PersonProfile* person = nearest(personProfiles, point)) return person->profile;
    return std::nullopt;
}

std::optional<BodyShape> BeautySettings::personBody(PointD point) const {
    if (const PersonBody* person = nearest(bodyPeople, point)) return person->shape;
    return std::nullopt;
}

// A tag near the face decides first, then a detected group whose confidence reaches autoConfidence
// (equality suffices), then defaultGroup.
PersonGroup BeautySettings::group(PointD centre, std::optional<PersonGroup> autoGroup, double confidence) const {
    if (const auto tagged = taggedGroup(centre)) return *tagged;
    if (autoGroup && confidence >= autoConfidence) return *autoGroup;
    return defaultGroup;
}

// Uses find because operator[] would insert a missing group and cannot be called on a const map.
GroupProfile BeautySettings::profile(PersonGroup group) const {
    const auto found = groupProfiles.find(group);
    return found != groupProfiles.end() ? found->second : GroupProfile::standard(group);
}

GroupProfile BeautySettings::profile(PointD centre, PersonGroup group) const {
    if (const auto own = personProfile(centre)) return *own;
    return profile(group);
}

// An entry replaces the whole shape and is not added to the general sliders. A person's all-zero
// shape therefore still wins and leaves that person unshaped, whatever the group has.
BodyShape BeautySettings::body(PointD centre, PersonGroup group) const {
    if (const auto own = personBody(centre)) return *own;
    if (const auto found = bodyGroups.find(group); found != bodyGroups.end()) return found->second;
    return body();
}

void to_json(json::Json& j, const BeautySettings& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, BeautySettings& s) { json::readFields(j, s); }

}  // namespace velmora
