/*
 * Exercises the geometric edits of the renderer: slider and manual warps through applyShapeWarps,
 * a displacement grid through applyLiquify, and the shoulder and head-top estimates made from an
 * analysis. Where nothing may change the tests compare graph nodes; elsewhere they compare pixels,
 * node settings or computed points. Image coordinates have y pointing up, while the field's
 * vertical offsets and the head-top result count downwards, so signs flip between the two.
 */
#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using test::flat;
using test::MemHookLabels;
using test::nodesNamed;

bool materialised(const MemHookLabels& hook) {
    const auto labels = hook.labels();
    return std::find(labels.begin(), labels.end(), "materialize") != labels.end();
}

ZoomArea zoom(double amount) {
    ZoomArea area;
    area.x = 0.4;
    area.y = 0.6;
    area.radius = 0.2;
    area.amount = amount;
    return area;
}

TEST(ShapeWarps, NothingToWarpPassesTheImageThroughUntouched) {
    const EditRenderer renderer;
    const Image big = flat({0, 0, 6000, 4000});
    const struct {
        std::function<void(EditSettings&, PhotoAnalysis&)> set;
        const char* why;
    } cases[] = {
        {[](EditSettings&, PhotoAnalysis&) {}, "no shape slider, no manual warps"},
        {[](EditSettings& s, PhotoAnalysis&) { s.beauty.faceSlim = 40; }, "face sliders but no faces"},
        {[](EditSettings& s, PhotoAnalysis&) { s.beauty.legLengthen = 0.02; }, "legs without a leg span or shoulders"},
        {[](EditSettings& s, PhotoAnalysis&) {
             SlimArea slim;
             slim.amount = 0.003;
             s.manual.slim.push_back(slim);
         },
         "a slim area too weak to warp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EditSettings settings = EditSettings::neutral();
        PhotoAnalysis analysis;
        c.set(settings, analysis);
        // The hook has to exist before the call, because its labels are read afterwards to see
        // whether the call materialised the image.
        const MemHookLabels hook;
        const Image out = renderer.applyShapeWarps(big, analysis, settings, {});
        // Comparing nodes is stricter than comparing pixels: a warp that moves nothing would give
        // equal pixels but still add a node to the graph.
        EXPECT_EQ(out.node(), big.node());
        EXPECT_FALSE(materialised(hook));
    }
}

TEST(ShapeWarps, AZeroFieldRunsNoLiquify) {
    const EditRenderer renderer;
    const Image image = test::photo({0, 0, 64, 48});
    EditSettings settings = EditSettings::neutral();
    LiquifyStroke resting;  // a push brush that never moved
    resting.points = {{0.5, 0.5}};
    settings.manual.liquify.push_back(resting);
    // Both preconditions matter: the settings do count as having warps, so the image is returned
    // untouched because the field built from the stroke is an identity, not because the list was
    // empty.
    ASSERT_TRUE(settings.manual.warps());
    ASSERT_TRUE(LiquifyField::with(settings.manual, 64.0 / 48).isIdentity());
    EXPECT_EQ(renderer.applyShapeWarps(image, PhotoAnalysis{}, settings, {}).node(), image.node());
}

TEST(ShapeWarps, LiquifyMarginGrowsByTheLargestDisplacement) {
    const EditRenderer renderer;
    LiquifyField field(8, 4.0 / 3);
    ASSERT_EQ(field.gw(), 8);
    ASSERT_EQ(field.gh(), 8);
    std::vector<float> d(field.d().size(), 0);
    // Offsets are stored as x, y pairs, so entries 10 and 11 belong to one grid point. The larger
    // one is negative, which checks that the margin follows magnitude and not sign.
    d[10] = -0.1f;
    d[11] = 0.05f;
    field.setD(d);
    const Image out = renderer.applyLiquify(flat({0, 0, 4000, 3000}), field);
    const auto nodes = nodesNamed(out, "liquifyWarp");
    ASSERT_EQ(nodes.size(), 1u);
    // The 0.1 offset spans 400 of the 4000 pixels across, and the margin adds 4 to that. The
    // margin widens only what is read; the extent stays that of the photo.
    EXPECT_NEAR(test::numberOf(*nodes[0], "margin"), 404, 1e-3);
    EXPECT_EQ(out.extent(), (Rect{0, 0, 4000, 3000}));
}

TEST(ShapeWarps, TheFieldMovesContentByItsOffsetsInPhotoUnits) {
    const EditRenderer renderer;
    const Rect frame{20, 10, 100, 80};
    PixelBuffer pixels(frame);
    // Each pixel stores its own coordinates, so a rendered value tells directly which source
    // position was read.
    for (int y = 10; y < 90; ++y)
        for (int x = 20; x < 120; ++x) pixels(x, y) = {float(x), float(y), 0, 1};
    const Image image = Image::fromPixels(std::move(pixels));
    LiquifyField field(8, 100.0 / 80);
    std::vector<float> d(field.d().size());
    for (std::size_t n = 0; n < d.size(); n += 2) d[n] = 0.1f, d[n + 1] = 0.05f;  // 10 pixels right, 4 down
    field.setD(d);
    const PixelBuffer out = render(renderer.applyLiquify(image, field), frame);
    // An offset points to where a pixel is read from: x is 50 + 0.1 × 100 = 60, and y is 50 − 0.05
    // × 80 = 46 because down means a smaller y. The content itself therefore shifts left and up.
    EXPECT_THAT(out.at(50, 50), test::Float4Near({60, 46, 0, 1}, 1e-3f));
    // The read position (125, 8) lies outside the frame and is clamped to its last column, 119,
    // and lowest row, 10.
    EXPECT_THAT(out.at(115, 12), test::Float4Near({119, 10, 0, 1}, 1e-3f)) << "past the edge: the edge pixel";
}

TEST(ShapeWarps, ManualWarpsRenderTheSamePixelsInTiles) {
    const EditRenderer renderer;
    // A negative origin and sides that are not multiples of 256 give partial tiles and tile
    // corners away from zero.
    const Rect frame{-37, 13, 700, 530};
    const Image image = test::photo(frame);
    EditSettings settings = EditSettings::neutral();
    settings.manual.zoom.push_back(zoom(0.6));
    SlimArea slim;
    slim.x = 0.7;
    slim.amount = 0.8;
    settings.manual.slim.push_back(slim);
    settings.manual.height.amount = 0.5;
    const Image out = renderer.applyShapeWarps(image, PhotoAnalysis{}, settings, {});
    // Zoom, slim and height together must yield a single liquify node, not one for each edit.
    ASSERT_EQ(nodesNamed(out, "liquifyWarp").size(), 1u);
    ASSERT_EQ(out.extent(), frame);
    const PixelBuffer whole = render(out, frame);
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, frame, 256)), "");
    // Guards the tile comparison, which would also pass if the warps had done nothing.
    EXPECT_NE(test::firstDifference(whole, render(image, frame)), "");
}

// The calls below leave the chin unset, so the estimates have to work from the bounds alone.
PhotoAnalysis::Face face(RectD bounds, std::optional<PointD> chin = std::nullopt) {
    PhotoAnalysis::Face f;
    f.bounds = bounds;
    f.chin = chin;
    return f;
}

TEST(ShapeWarps, ShoulderAndHeadTopEstimates) {
    const Rect extent{0, 0, 1000, 500};
    // Whole pixels: the estimates are sums of normalised fractions, off by rounding only.
    using Pair = std::optional<std::pair<PointD, PointD>>;
    const auto shoulders = [&](const std::vector<PhotoAnalysis::Face>& faces, const PhotoAnalysis::Joints& joints) {
        PhotoAnalysis analysis;
        analysis.faces = faces;
        analysis.joints = joints;
        Pair found = EditRenderer::estimatedShoulders(analysis, extent);
        if (found)
            for (PointD* p : {&found->first, &found->second})
                *p = {std::round(p->x * 1e6) / 1e6, std::round(p->y * 1e6) / 1e6};
        return found;
    };
    const PhotoAnalysis::Joints both{{joint::kLeftShoulder, {0.7, 0.4}}, {joint::kRightShoulder, {0.3, 0.4}}};
    EXPECT_EQ(shoulders({}, both), (Pair{{{700, 200}, {300, 200}}})) << "no face: joint order";
    EXPECT_EQ(shoulders({}, {{joint::kLeftShoulder, {0.7, 0.4}}}), Pair{}) << "no face, one joint";
    const auto f = face({0.45, 0.6, 0.1, 0.2});  // chin line 300 px, face 100 × 100 px, centre x 500
    // The joints arrive as 700 then 300; once a face is present the pair comes back left to right
    // instead of in joint order.
    EXPECT_EQ(shoulders({f}, both), (Pair{{{300, 200}, {700, 200}}})) << "both plausible: sorted by x";
    // The joint at 520 is only 20 pixels from the face centre at 500 and is dropped. The one at
    // 620 is 120 away, so its mirror image is 500 − 120 = 380.
    EXPECT_EQ(shoulders({f}, {{joint::kLeftShoulder, {0.62, 0.4}}, {joint::kRightShoulder, {0.52, 0.4}}}),
              (Pair{{{380, 200}, {620, 200}}}))
        << "one too close to the chin horizontally: the other is mirrored";
    // The joint at y 295 is just 5 pixels under the chin line. The replacement lies 40 pixels
    // below that line, at 260, and one face width either side of the centre.
    EXPECT_EQ(shoulders({f}, {{joint::kLeftShoulder, {0.7, 0.59}}}), (Pair{{{400, 260}, {600, 260}}}))
        << "too high: estimated from the face";
    // Here the chin line is at 50, so the estimated line would be at 10, less than the 100-pixel
    // face height above the bottom edge.
    EXPECT_EQ(shoulders({face({0.45, 0.1, 0.1, 0.2})}, {}), Pair{})
        << "the line would fall within a face height of the bottom";
    EXPECT_EQ(shoulders({face({0.1, 0.6, 0.1, 0.2}), face({0.6, 0.6, 0.1, 0.2})}, {}), (Pair{{{50, 260}, {250, 260}}}))
        << "equally wide faces: the first";

    PhotoAnalysis analysis;
    EXPECT_FALSE(EditRenderer::headTop(analysis));
    analysis.faces = {face({0.4, 0.5, 0.1, 0.2}), face({0.1, 0.2, 0.2, 0.2})};
    // The second face is wider and its bounds end at 0.4; the estimate adds 0.07 and measures from
    // the top, giving 0.53.
    EXPECT_NEAR(*EditRenderer::headTop(analysis), 1 - (0.4 + 0.07), 1e-12) << "the widest face";
    analysis.faces = {face({0.4, 0.8, 0.1, 0.2})};
    // The bounds already reach 1.0, so the sum would give −0.07, which is clamped to 0.
    EXPECT_EQ(*EditRenderer::headTop(analysis), 0) << "above the photo";
}

}  // namespace
}  // namespace velmora
