/*
 * Checks how a manual retouch layer is read from JSON, written back and judged as empty or
 * warping, and how single spots and strokes behave. Reading is forgiving: an absent field takes
 * its default, and a bad list entry costs its own list but not the layer. Layers built from JSON
 * text pin the reader, while those built from initializers pin the plain logic. The last test
 * sends a whole edit document through encode and decode and compares both ends.
 */
#include "edit/EditSettings.h"
#include "edit/ManualRetouch.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ManualRetouch, EmptyObjectIsTheEmptyLayerAndWritesFiveKeys) {
    const auto layer = json::decode<ManualRetouch>("{}");
    ASSERT_TRUE(layer);
    EXPECT_EQ(*layer, ManualRetouch());
    EXPECT_TRUE(layer->isEmpty());
    EXPECT_FALSE(layer->warps());
    // An empty layer still writes its keys instead of leaving them out: four lists plus the height
    // stretch, 4 + 1 = 5.
    EXPECT_EQ(json::toJson(*layer)->size(), 5u);
    EXPECT_EQ(layer->height, HeightStretch()) << "keepFace stays true for the default stretch";
}

TEST(ManualRetouch, ReadsSpotsAndStrokesFieldByField) {
    // One text covers both ways of falling back: an unknown mode turns into the default mode,
    // while a point lacking y empties the list of points around it.
    const auto layer = json::decode<ManualRetouch>(R"({
        "heal": [{"x": 0.2, "y": 0.3}, {"mode": "blur"}],
        "liquify": [{"mode": "melt", "points": [{"x": 0.1, "y": 0.1}, {"x": 0.2, "y": 0.2}, {"x": 0.3}]}]})");
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->heal.size(), 2u);
    const HealSpot& spot = layer->heal[0];
    EXPECT_EQ(spot.x, 0.2);
    EXPECT_EQ(spot.y, 0.3);
    EXPECT_EQ(spot.radius, 0.02);
    EXPECT_EQ(spot.sourceX, 0.5);
    EXPECT_EQ(spot.sourceY, 0.5);
    EXPECT_EQ(spot.feather, 0.5);
    EXPECT_EQ(spot.opacity, 1);
    EXPECT_EQ(spot.mode, HealSpot::Mode::Heal);
    EXPECT_TRUE(spot.path.empty());
    EXPECT_EQ(layer->heal[1].mode, HealSpot::Mode::Heal) << "an unknown mode reads as heal";
    EXPECT_NE(layer->heal[0].id, layer->heal[1].id);

    ASSERT_EQ(layer->liquify.size(), 1u);
    const LiquifyStroke& stroke = layer->liquify[0];
    EXPECT_EQ(stroke.mode, LiquifyStroke::Mode::Push);
    EXPECT_EQ(stroke.radius, 0.08);
    EXPECT_EQ(stroke.pressure, 0.5);
    EXPECT_EQ(stroke.density, 0.5);
    EXPECT_TRUE(stroke.points.empty()) << "a point without y empties the points, not the stroke";

    // The 3 is not a spot, so the heal list is dropped together with the readable entry before it.
    // Keeping what can be read would leave a size of 1 here.
    const auto broken = json::decode<ManualRetouch>(R"({"heal": [{"x": 0.2}, 3], "slim": [{"amount": 1}]})");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->heal.empty());
    EXPECT_EQ(broken->slim.size(), 1u) << "the other fields are unaffected";
}

// The two spots have the same content, so only the ids handed out by the reader tell them apart.
// Handing out ids must not make two readings of one text compare unequal.
TEST(ManualRetouch, TheSameIdlessJsonDecodesToEqualLayers) {
    const char* text = R"({"heal": [{"x": 0.2}, {"x": 0.2}], "liquify": [{}], "slim": [{}], "zoom": [{}]})";
    const auto a = json::decode<ManualRetouch>(text);
    const auto b = json::decode<ManualRetouch>(text);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_NE(a->heal[0].id, a->heal[1].id);
}

TEST(ManualRetouch, EmptinessAndWarping) {
    // The two questions use different measures. A slim or zoom area makes the layer non-empty just
    // by being in its list, but warps only when its amount passes the 0.005 threshold: 0.0051
    // does, -0.005 does not. The height stretch is no list, so while inactive it counts as empty
    // too. Its band must be wider than 0.01, and 0.02 - 0.01 hits that limit exactly.
    const struct {
        ManualRetouch layer;
        bool empty;
        bool warps;
        const char* why;
    } cases[] = {
        {{}, true, false, "nothing"},
        {{.slim = {SlimArea{.amount = 0}}}, false, false, "a slim area of zero amount"},
        {{.slim = {SlimArea{.amount = 0.0051}}}, false, true, "a slim area that moves"},
        {{.zoom = {ZoomArea{.amount = -0.005}}}, false, false, "a zoom circle at the threshold"},
        {{.height = {.amount = 0.005}}, true, false, "a stretch of amount 0.005"},
        {{.height = {.top = 0.01, .bottom = 0.02, .amount = 1}}, true, false, "a band of exactly 0.01"},
        {{.height = {.amount = 0.5}}, false, true, "an active stretch"},
        {{.heal = {HealSpot()}}, false, false, "heal spots never warp"},
        {{.liquify = {LiquifyStroke()}}, false, true, "any stroke warps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.layer.isEmpty(), c.empty);
        EXPECT_EQ(c.layer.warps(), c.warps);
    }
}

TEST(HealSpot, PointsAreTheCentreOrThePathAroundIt) {
    HealSpot spot;
    EXPECT_EQ(spot.points(), (std::vector<LiquifyStroke::Point>{{0.5, 0.5}}));
    // Path entries are offsets from the centre, not positions: with the centre at 0.5, the offsets
    // -0.01 and 0.01 give x = 0.49 and 0.51.
    spot.path = {{-0.01, 0}, {0.01, 0}};
    EXPECT_EQ(spot.points(), (std::vector<LiquifyStroke::Point>{{0.49, 0.5}, {0.51, 0.5}}));
}

TEST(RetouchModes, HaveTitlesIconsAndStoredNames) {
    EXPECT_EQ(HealSpot::allModes().size(), 3u);
    EXPECT_EQ(HealSpot::title(HealSpot::Mode::AI), "Xoá AI");
    EXPECT_EQ(HealSpot::icon(HealSpot::Mode::Clone), "square.on.square");
    EXPECT_EQ(LiquifyStroke::allModes().size(), 7u);
    // Push is the one mode expected not to act in place, so a new mode that also moves along its
    // path would need this comparison changed.
    for (const auto mode : LiquifyStroke::allModes())
        EXPECT_EQ(LiquifyStroke::actsInPlace(mode), mode != LiquifyStroke::Mode::Push);
    EXPECT_EQ(LiquifyStroke::title(LiquifyStroke::Mode::TwirlLeft), "Xoáy trái");
    EXPECT_EQ(*json::toJson(LiquifyStroke::Mode::TwirlRight), "twirlRight");
    EXPECT_EQ(*json::toJson(HealSpot::Mode::AI), "ai");
    EXPECT_EQ(LiquifyStroke::pressureScale, 0.3);
}

// Most values set here differ from their defaults, because a field lost on the way would come back
// as its default and go unnoticed if it had held that default from the start.
TEST(ManualRetouch, AFullDocumentRoundTrips) {
    EditSettings settings;
    HealSpot spot;
    spot.mode = HealSpot::Mode::Clone;
    spot.path = {{-0.01, 0.02}, {0.015, 0}};
    LiquifyStroke stroke;
    stroke.mode = LiquifyStroke::Mode::TwirlLeft;
    stroke.points = {{0.1, 0.2}, {0.15, 0.25}};
    settings.manual = {.heal = {spot},
                       .liquify = {stroke},
                       .slim = {SlimArea{.angle = 0.3, .amount = 0.4}},
                       .height = {.amount = -0.5, .lockHead = true, .keepFace = false},
                       .zoom = {ZoomArea{.radius = 0.05, .amount = 0.25}}};
    LocalAdjustment local(MaskComponent::Kind::Brush);
    // The constructor taking a kind has already made component 0, so its strokes can be filled
    // directly; the luminance component pushed next becomes the second.
    local.components[0].strokes = {MaskStroke{.radius = 0.03, .feather = 0.4, .flow = 0.8, .points = {{0.5, 0.5}}}};
    local.components.push_back(MaskComponent(MaskComponent::Kind::Luminance, MaskComponent::Op::Intersect));
    local.dehaze = 12;
    settings.local = {local};
    settings.crop = {.x = 0.1, .width = 0.8, .aspect = 1.5, .quarterTurns = 3};

    const auto text = json::encode(settings);
    ASSERT_TRUE(text);
    const auto back = json::decode<EditSettings>(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, settings);
}

}  // namespace
}  // namespace velmora
