/*
 * Fixes how local adjustments and their masks are read from JSON, including the older form with
 * one "area" and its geometry on the adjustment itself. Decoding is tolerant: unknown or badly
 * typed values fall back to defaults, and a broken list entry costs its list but not the whole
 * object. Ids missing from a document are derived so that decoding it twice gives equal values,
 * and encoding then stores them. Further tests cover when an adjustment takes effect, what it
 * hands on as basic adjustments, and the hashing of strokes.
 */
#include "edit/EditSettings.h"
#include "edit/LocalAdjustment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Kind = MaskComponent::Kind;

// A failed decode is reported with its text, and the default adjustment is returned so that the
// calling test can go on without reading an empty optional.
LocalAdjustment decodedAdjustment(const std::string& text) {
    const auto adjustment = json::decode<LocalAdjustment>(text);
    EXPECT_TRUE(adjustment) << text;
    return adjustment.value_or(LocalAdjustment());
}

TEST(LocalAdjustment, AnAdjustmentWithoutComponentsGetsTheLegacyMask) {
    const MaskComponent defaults(Kind::Subject);
    // Four ways to end up without a usable component: no list, an empty one, one whose entry is no
    // object, and an unknown area.
    for (const char* text : {R"({"exposure": 0.5})", R"({"components": [], "exposure": 0.5})",
                             R"({"components": [3], "exposure": 0.5})", R"({"area": "moon", "exposure": 0.5})"}) {
        SCOPED_TRACE(text);
        const auto adjustment = decodedAdjustment(text);
        ASSERT_EQ(adjustment.components.size(), 1u);
        MaskComponent mask = adjustment.components[0];
        EXPECT_EQ(mask.kind, Kind::Subject);
        EXPECT_EQ(mask.op, MaskComponent::Op::Add);
        // Ids differ from mask to mask, so the id is evened out before the remaining fields are
        // compared.
        mask.id = defaults.id;
        EXPECT_EQ(mask, defaults) << "default geometry";
        EXPECT_EQ(adjustment.exposure, 0.5) << "the other fields are read as usual";
    }
    // The first decode has already put in the subject mask, so a second round must keep it, id
    // included, and not add another.
    const auto once = decodedAdjustment(R"({"components": []})");
    EXPECT_EQ(decodedAdjustment(*json::encode(once)).components, once.components)
        << "an empty mask becomes a subject mask";
}

TEST(LocalAdjustment, ConvertsALegacyRadialMask) {
    const auto mask =
        decodedAdjustment(R"({"area": "radial", "centerX": 0.2, "angle": 10, "centerY": "high"})").components.at(0);
    EXPECT_EQ(mask.kind, Kind::Radial);
    EXPECT_EQ(mask.centerX, 0.2);
    // "high" is no number, so the default is used for this field while centerX beside it is still
    // read.
    EXPECT_EQ(mask.centerY, 0.45);
    EXPECT_EQ(mask.radiusX, 0.3);
    EXPECT_EQ(mask.radiusY, 0.35);
    EXPECT_EQ(mask.feather, 0.5);
    EXPECT_EQ(mask.x0, 0.5) << "no linear key is read for a radial mask";
}

TEST(LocalAdjustment, ConvertsALegacyLinearMask) {
    // The rows fit a simple rule. (x1, y1) lies at `position` along the angle's direction, and
    // (x0, y0) lies `width` farther on, with y pointing down. At 0° with position 0.5 and width
    // 0.3 that is 0.5 and 0.8. At 90° the default position 0.35 counts from the bottom, so y1 =
    // 0.65 and y0 = 0.65 − 0.3 = 0.35.
    const struct {
        const char* text;
        double x0, y0, x1, y1;
        const char* why;
    } cases[] = {
        {R"({"area": "linear"})", 0.5, 0.35, 0.5, 0.65, "defaults 90°, 0.35, 0.3"},
        {R"({"area": "linear", "angle": 0, "position": 0.5, "width": 0.3})", 0.8, 0.5, 0.5, 0.5, "horizontal"},
        {R"({"area": "linear", "angle": 0, "position": 0.5, "width": 0})", 0.51, 0.5, 0.5, 0.5, "width raised to 0.01"},
        {R"({"area": "linear", "angle": 45, "position": 0.5, "width": 0.3, "feather": 0.9})", 0.5 + 0.3, 0.5 - 0.3, 0.5,
         0.5, "45° stretches the unit direction by √2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto mask = decodedAdjustment(c.text).components.at(0);
        EXPECT_EQ(mask.kind, Kind::Linear);
        // The tolerance absorbs the rounding of sine and cosine, which do not give exact zeros at
        // 90°.
        EXPECT_NEAR(mask.x0, c.x0, 1e-12);
        EXPECT_NEAR(mask.y0, c.y0, 1e-12);
        EXPECT_NEAR(mask.x1, c.x1, 1e-12);
        EXPECT_NEAR(mask.y1, c.y1, 1e-12);
        EXPECT_EQ(mask.feather, 0.5) << "a linear mask reads no feather";
    }
    const auto sky = decodedAdjustment(R"({"area": "sky", "centerX": 0.1})").components.at(0);
    EXPECT_EQ(sky.kind, Kind::Sky);
    EXPECT_EQ(sky.centerX, 0.5) << "other kinds read no geometry";
}

TEST(LocalAdjustment, ThresholdsOfActivity) {
    LocalAdjustment adjustment(Kind::Brush);
    EXPECT_FALSE(adjustment.hasAdjustments());
    // The limits themselves do not count: exposure has to exceed 0.005 and contrast 0.5. The size
    // decides, not the sign, as contrast −0.51 shows.
    const struct {
        double LocalAdjustment::*field;
        double value;
        bool counts;
    } sliders[] = {
        {&LocalAdjustment::exposure, 0.005, false}, {&LocalAdjustment::exposure, 0.0051, true},
        {&LocalAdjustment::contrast, 0.5, false},   {&LocalAdjustment::contrast, -0.51, true},
        {&LocalAdjustment::sharpness, 1, true},     {&LocalAdjustment::noise, 0.6, true},
    };
    for (const auto& s : sliders) {
        // Works on a copy, so each row moves one slider from the neutral state.
        LocalAdjustment moved = adjustment;
        moved.*s.field = s.value;
        EXPECT_EQ(moved.hasAdjustments(), s.counts) << s.value;
    }
    // Clarity alone is enough to have adjustments, so from here on the amount decides whether the
    // whole is active.
    adjustment.clarity = 20;
    adjustment.amount = 0.005;
    EXPECT_FALSE(adjustment.isActive());
    adjustment.amount = 0.0051;
    EXPECT_TRUE(adjustment.isActive());
    // The copies start from the active state and change one thing each, so hiding or the missing
    // mask is the sole cause.
    LocalAdjustment hidden = adjustment;
    hidden.hidden = true;
    EXPECT_FALSE(hidden.isActive());
    LocalAdjustment maskless = adjustment;
    maskless.components.clear();
    EXPECT_FALSE(maskless.isActive());

    adjustment.exposure = 1;
    adjustment.noise = 5;
    adjustment.name = "Sky";
    // Resets the sliders but not the name or the amount, which describe the adjustment as a whole.
    adjustment.resetAdjustments();
    EXPECT_FALSE(adjustment.hasAdjustments());
    EXPECT_EQ(adjustment.name, "Sky");
    EXPECT_EQ(adjustment.amount, 0.0051);
}

TEST(LocalAdjustment, CarriesToneAndColourIntoBasicAdjustments) {
    LocalAdjustment adjustment;
    adjustment.exposure = 0.7;
    adjustment.temperature = 10;
    adjustment.saturation = -20;
    adjustment.sharpness = 50;
    adjustment.noise = 30;
    BasicAdjustments want;
    // Set explicitly because the whole structure is compared: a local adjustment must not bring
    // automatic tone with it.
    want.autoTone = false;
    want.exposure = 0.7;
    want.temperature = 10;
    want.saturation = -20;
    EXPECT_EQ(adjustment.basic(), want) << "sharpness and noise stay local";
}

TEST(LocalAdjustment, TitleAndCoding) {
    LocalAdjustment adjustment;
    // The area is the kind of the first component, and so is the title until a name is given.
    // Below, Hair comes before Sky and decides.
    EXPECT_EQ(adjustment.area(), Kind::Subject);
    EXPECT_EQ(adjustment.title(), MaskComponent::title(Kind::Subject));
    adjustment.components = {MaskComponent(Kind::Hair), MaskComponent(Kind::Sky)};
    EXPECT_EQ(adjustment.title(), "Tóc");
    adjustment.name = "Tóc mái";
    EXPECT_EQ(adjustment.title(), "Tóc mái");

    const auto j = *json::toJson(LocalAdjustment(Kind::Linear));
    // Pins the number of keys, so a new field must be added here as well. The empty name is left
    // out, not written as null.
    EXPECT_EQ(j.size(), 20u) << "all fields but the absent name";
    // The old key is read but no longer written; the kind now lives in the components.
    EXPECT_FALSE(j.contains("area"));
    EXPECT_FALSE(decodedAdjustment(R"({"name": null})").name);
    EXPECT_FALSE(decodedAdjustment(R"({"hidden": "yes"})").hidden);
    adjustment.exposure = 0.25;
    adjustment.invert = true;
    // Ids take part in this comparison, so they have to survive the round trip too.
    EXPECT_EQ(decodedAdjustment(*json::encode(adjustment)), adjustment);
}

TEST(LocalAdjustment, IdlessDocumentsDecodeToEqualValues) {
    const char* text = R"({"local": [{"exposure": 1, "components": [{"kind": "hair"}, {"kind": "hair"}]},
                                     {"exposure": 1, "components": [{"kind": "hair"}, {"kind": "hair"}]},
                                     {"area": "linear"}]})";
    // The text holds no ids at all. The two results can be equal only if the ids are derived from
    // the document and not drawn at random.
    const auto first = json::decode<EditSettings>(text);
    const auto second = json::decode<EditSettings>(text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    const auto& local = first->local;
    ASSERT_EQ(local.size(), 3u);
    // The first two entries have the same content, so the place in the document must go into the
    // id as well.
    EXPECT_NE(local[0].id, local[1].id) << "equal elements at different places stay distinct";
    EXPECT_NE(local[0].components[0].id, local[0].components[1].id);
    EXPECT_EQ(json::decode<EditSettings>(*json::encode(*first)), first) << "derived ids are then stored";

    const auto stored = Uuid::random();
    // An id that is present is taken as it is; derivation applies where one is missing.
    const auto kept = json::decode<LocalAdjustment>(R"({"id": ")" + stored.string() + R"("})");
    EXPECT_EQ(kept->id, stored);
}

TEST(MaskComponent, DecodesTolerantlyFromItsKind) {
    const auto hair = json::decode<MaskComponent>(R"({"kind": "hair"})");
    ASSERT_TRUE(hair);
    MaskComponent want(Kind::Hair);
    // The text has no id, so the decoded one is copied before comparing with a mask built
    // directly.
    want.id = hair->id;
    EXPECT_EQ(*hair, want);
    // Unknown names do not fail the decode: the kind falls back to Subject and, below, the
    // operation to Add.
    EXPECT_EQ(json::decode<MaskComponent>(R"({"kind": "moon", "op": "xor"})")->kind, Kind::Subject);
    EXPECT_EQ(json::decode<MaskComponent>(R"({"kind": "sky", "op": "xor"})")->op, MaskComponent::Op::Add);
    EXPECT_EQ(json::decode<MaskComponent>(R"({"op": "intersect"})")->op, MaskComponent::Op::Intersect);
    EXPECT_EQ(json::toJson(*hair)->size(), 19u);
}

TEST(MaskComponent, OneBadStrokeEmptiesOnlyTheStrokeList) {
    // The first stroke is complete and the second lacks "auto". The good stroke is dropped as
    // well, because the list is read as a whole, while range and kind are kept.
    const auto component = json::decode<MaskComponent>(R"({"kind": "brush", "range": 0.8, "strokes": [
        {"erase": false, "radius": 0.05, "feather": 0.5, "flow": 1, "auto": true, "points": [{"x": 0.1, "y": 0.2}]},
        {"erase": false, "radius": 0.05, "feather": 0.5, "flow": 1, "points": []}]})");
    ASSERT_TRUE(component);
    EXPECT_TRUE(component->strokes.empty());
    EXPECT_EQ(component->range, 0.8);
    EXPECT_EQ(component->kind, Kind::Brush);

    const auto stroke =
        json::decode<MaskStroke>(R"({"erase": true, "radius": 0.05, "feather": 0.5, "flow": 1, "auto": true,)"
                                 R"( "points": [{"x": 0.1, "y": 0.2}]})");
    ASSERT_TRUE(stroke);
    EXPECT_TRUE(stroke->autoMask);
    // The field is called autoMask in code but "auto" in JSON, so renaming the member must not
    // change the stored key.
    EXPECT_EQ(json::toJson(*stroke)->at("auto"), true);
    // Decoded on its own, a stroke is strict: one point without y makes it fail, and this is what
    // empties the list above.
    EXPECT_FALSE(json::decode<MaskStroke>(
        R"({"erase": true, "radius": 0.05, "feather": 0.5, "flow": 1, "auto": true, "points": [{"x": 0.1}]})"));
    // Samples follow the same rule: the incomplete one empties the list but leaves the component
    // readable.
    EXPECT_TRUE(json::decode<MaskComponent>(R"({"samples": [{"x": 0.1}]})")->samples.empty());
}

TEST(MaskComponent, KindsKnowTheirTraits) {
    for (const auto kind : MaskComponent::allKinds()) {
        SCOPED_TRACE(MaskComponent::title(kind));
        // States the expected sets apart from the class, so a kind added to the enumeration counts
        // as one without canvas until it is listed here.
        const bool canvas = kind == Kind::Brush || kind == Kind::Linear || kind == Kind::Radial || kind == Kind::Color;
        EXPECT_EQ(MaskComponent::usesCanvas(kind), canvas);
        EXPECT_EQ(MaskComponent::isGradient(kind), kind == Kind::Linear || kind == Kind::Radial);
        EXPECT_FALSE(MaskComponent::icon(kind).empty());
    }
    EXPECT_EQ(MaskComponent::allKinds().size(), 16u);
    EXPECT_EQ(MaskComponent::icon(Kind::BodySkin), MaskComponent::icon(Kind::Skin));
    // The first and last entries pin both ends of the people list.
    EXPECT_EQ(MaskComponent::people().front(), Kind::FaceSkin);
    EXPECT_EQ(MaskComponent::people().back(), Kind::Clothes);
    EXPECT_EQ(MaskComponent::title(MaskComponent::Op::Subtract), "Bớt");
}

TEST(MaskStroke, EqualStrokesHashAlike) {
    const MaskStroke a{.radius = 0.05, .feather = 0.5, .flow = 1, .points = {{0.1, 0.2}, {0.3, 0.4}}};
    MaskStroke b = a;
    // The sum is exactly 0.05, so b still equals a, and equal values must give equal hashes.
    b.radius = -0.0 + 0.05;
    EXPECT_EQ(std::hash<MaskStroke>{}(a), std::hash<MaskStroke>{}(b));
    // The two strokes are equal at this point, so this shows that equal lists hash alike and says
    // nothing about strokes in another order.
    EXPECT_EQ(hashStrokes({a, b}), hashStrokes({b, a}));
    // Moves a single coordinate from 0.4 to 0.41, which must be enough to change the hash.
    b.points.back().y = 0.41;
    EXPECT_NE(hashStrokes({a}), hashStrokes({b}));
    // Repeating a stroke must change the hash too, so equal strokes may not cancel out or be
    // counted once.
    EXPECT_NE(hashStrokes({a}), hashStrokes({a, a}));
}

}  // namespace
}  // namespace velmora
