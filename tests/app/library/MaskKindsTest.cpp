/*
 * Checks which mask kinds can be offered for a given analysis, that the menus cover them, how a
 * mask's components read as a subtitle, and how two points become a gradient. Most tests walk a
 * table of cases, so a new rule usually means a new row. The analyses are built by hand with bare
 * masks, and no picture is analysed here.
 */
#include "analysis/PhotoAnalysis.h"
#include "library/MaskKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace velmora::test {
namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

// The bitmap is default-constructed, so the availability cases depend on a mask being set and not
// on any pixels in it.
MaskImage someMask() { return std::make_shared<Bitmap8>(); }

// Passes a null analysis straight on, as the "no analysis" case needs. Collecting into a set makes
// the comparison independent of the order of allKinds().
std::set<Kind> availableWith(const PhotoAnalysis* analysis) {
    std::set<Kind> kinds;
    for (Kind kind : MaskComponent::allKinds())
        if (maskKindAvailable(kind, analysis)) kinds.insert(kind);
    return kinds;
}

TEST(MaskKindsTest, AvailabilityFollowsTheRegionsTheAnalysisFound) {
    const std::set<Kind> drawn{Kind::Brush, Kind::Linear, Kind::Radial, Kind::Color, Kind::Luminance};
    // Adds the drawn kinds and Sky to what a case names, so each row lists just the kinds its own
    // mask brings. The null case uses drawn directly, because Sky does need an analysis.
    const auto with = [&](std::set<Kind> extra) {
        extra.insert(drawn.begin(), drawn.end());
        extra.insert(Kind::Sky);
        return extra;
    };
    PhotoAnalysis empty;
    PhotoAnalysis skinParse;
    skinParse.skinParse = someMask();
    PhotoAnalysis faceOnly;
    faceOnly.faceMask = someMask();
    PhotoAnalysis skinOnly;
    skinOnly.skinMask = someMask();
    PhotoAnalysis person;
    person.personMask = someMask();
    PhotoAnalysis parts;
    parts.browMask = someMask();
    parts.eyeMask = someMask();
    parts.lipsMask = someMask();
    // The rows point at the locals above, which must outlive the table. Skin parsing gives
    // BodySkin but not Skin; a skin mask gives both.
    const struct {
        const char* name;
        const PhotoAnalysis* analysis;
        std::set<Kind> expected;
    } cases[] = {
        {"no analysis", nullptr, drawn},
        {"empty analysis: sky needs nothing more", &empty, with({})},
        {"skin parsing alone", &skinParse, with({Kind::FaceSkin, Kind::BodySkin, Kind::Hair})},
        {"face mask alone", &faceOnly, with({Kind::FaceSkin})},
        {"skin mask alone", &skinOnly, with({Kind::BodySkin, Kind::Skin})},
        {"person mask", &person, with({Kind::Subject, Kind::Background, Kind::Clothes})},
        {"face parts", &parts, with({Kind::Brows, Kind::Eyes, Kind::Lips})},
    };
    for (const auto& c : cases) EXPECT_EQ(availableWith(c.analysis), c.expected) << c.name;
}

TEST(MaskKindsTest, TheMenusOfferEveryKindButSkinOnce) {
    // Begin and end come from separate calls, so these functions must return a reference to one
    // lasting list. A multiset keeps duplicates, so a kind offered in both menus would fail the
    // comparison.
    std::multiset<Kind> offered(maskMainKinds().begin(), maskMainKinds().end());
    offered.insert(MaskComponent::people().begin(), MaskComponent::people().end());
    std::multiset<Kind> all(MaskComponent::allKinds().begin(), MaskComponent::allKinds().end());
    all.erase(Kind::Skin);
    EXPECT_EQ(offered, all);
    EXPECT_EQ(maskMainKinds().front(), Kind::Subject);
    EXPECT_EQ(maskMainKinds().back(), Kind::Luminance);
}

TEST(MaskKindsTest, SubtitleSignsEveryComponentAfterTheFirst) {
    const auto mask = [](std::vector<std::pair<Kind, Op>> parts, double exposure) {
        LocalAdjustment m;
        for (auto [kind, op] : parts) m.components.emplace_back(kind, op);
        m.exposure = exposure;
        return m;
    };
    // The first component's sign is dropped whatever its op: Radial with Intersect reads as the
    // bare name. Later ones get −, + or ∩. An exposure of 0.004 still counts as unadjusted, and
    // that suffix appears even when there are no components.
    const struct {
        LocalAdjustment mask;
        std::string expected;
    } cases[] = {
        {mask({{Kind::Sky, Op::Add}, {Kind::Brush, Op::Subtract}}, 0), "Bầu trời − Cọ · chưa chỉnh"},
        {mask({{Kind::Sky, Op::Add}, {Kind::Brush, Op::Subtract}}, 0.5), "Bầu trời − Cọ"},
        {mask({{Kind::Radial, Op::Intersect}}, 1), "Chuyển sắc tròn"},
        {mask({{Kind::Linear, Op::Subtract}, {Kind::Color, Op::Add}, {Kind::Eyes, Op::Intersect}}, 1),
         "Chuyển sắc thẳng + Dải màu ∩ Mắt"},
        {mask({}, 1), ""},
        {mask({}, 0), " · chưa chỉnh"},
        {mask({{Kind::Brush, Op::Add}}, 0.004), "Cọ · chưa chỉnh"},
    };
    for (const auto& c : cases) EXPECT_EQ(maskSubtitle(c.mask), c.expected);
}

TEST(MaskKindsTest, DrawnGradientsComeFromTheTwoPointsAlone) {
    MaskComponent radial(Kind::Radial);
    radial.feather = 0.2;
    // Each radius is the distance along its axis, held to at least 0.01: from (0.5, 0.5) to (0.8,
    // 0.3) gives 0.3 and 0.2. A NaN coordinate also ends at that minimum.
    const struct {
        PointD start, current;
        double rx, ry;
    } radials[] = {
        {{0.5, 0.5}, {0.8, 0.3}, 0.3, 0.2},
        {{0.5, 0.5}, {0.5, 0.9}, 0.01, 0.4},  // straight down
        {{0.5, 0.5}, {0.1, 0.5}, 0.4, 0.01},  // straight across
        {{0.2, 0.2}, {std::numeric_limits<double>::quiet_NaN(), 0.2}, 0.01, 0.01},
    };
    // One component is redrawn for each case, so values left from the previous drag would show.
    // The centre is copied and compares exactly; the radii come from a subtraction and need a
    // tolerance.
    for (const auto& c : radials) {
        drawRadial(radial, c.start, c.current);
        EXPECT_EQ(radial.centerX, c.start.x);
        EXPECT_EQ(radial.centerY, c.start.y);
        EXPECT_NEAR(radial.radiusX, c.rx, 1e-12);
        EXPECT_NEAR(radial.radiusY, c.ry, 1e-12);
        EXPECT_EQ(radial.feather, 0.2);
    }
    MaskComponent linear(Kind::Linear);
    drawLinear(linear, {0.1, 0.2}, {0.7, 0.9});
    // Drawn over the longer gradient on purpose: an end point kept at (0.7, 0.9) would fail below.
    drawLinear(linear, {0.1, 0.2}, {0.1, 0.2});
    EXPECT_EQ(linear.x0, 0.1);
    EXPECT_EQ(linear.y0, 0.2);
    EXPECT_EQ(linear.x1, 0.1) << "back at the press point: both ends meet";
    EXPECT_EQ(linear.y1, 0.2);
}

}  // namespace
}  // namespace velmora::test
