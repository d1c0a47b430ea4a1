/*
 * Checks the face and body reshaping at two levels: some tests read the warp steps or stretch
 * bands planned for a given photo analysis, others render the warped image and compare pixels.
 * Synthetic images make a shift measurable, with a dot grid for positions, a ramp for source
 * columns and a checkerboard for averaging. Analyses are built by hand in normalised coordinates
 * with y growing upwards, so an expected pixel value is the fraction times the frame side. Where
 * nothing should change, the tests compare node pointers, which shows that no node was added to
 * the image graph. Several tests also assert that something did move, so that a warp doing nothing
 * cannot pass.
 */
#include "image/GeometryNodes.h"
#include "render/EditRenderer.h"
#include "reshape/BodyWarps.h"
#include "reshape/FaceWarps.h"
#include "reshape/FieldWarpNode.h"
#include "reshape/FigureBands.h"

#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velmora {
namespace {

using reshape::Band;

// With a side of 400, a normalised 0.05 is 20 pixels; the expected values written as numbers in
// the tests below depend on this size.
constexpr int kSide = 400;
const Rect kReshapeFrame{0, 0, kSide, kSide};

// White dots (a small Gaussian each) every 10 pixels on black, centres at 5 + 10 k.
Image dotGrid() {
    PixelBuffer b(kReshapeFrame);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Distance from the pixel's centre to the middle of its 10-pixel cell. Pixels 4 and 5
            // give -0.5 and +0.5, so each dot is symmetric about a pixel corner and its centroid
            // falls on 5 + 10 k without bias.
            const double dx = std::fmod(x + 0.5, 10.0) - 5, dy = std::fmod(y + 0.5, 10.0) - 5;
            const float v = float(std::exp(-(dx * dx + dy * dy) / (2 * 1.2 * 1.2)));
            b(x, y) = {v, v, v, 1};
        }
    return Image::fromPixels(std::move(b));
}

// The intensity-weighted centre of the pixels within 4 of `near`.
PointD centroid(const PixelBuffer& pixels, PointD near) {
    // The caller must pass a point near a dot and at least 4 pixels inside the buffer, because the
    // indices are not clamped. Over pure black the weight sum is 0 and the result is NaN, which
    // fails an EXPECT_NEAR.
    double sx = 0, sy = 0, sw = 0;
    for (int y = int(near.y) - 4; y <= int(near.y) + 4; ++y)
        for (int x = int(near.x) - 4; x <= int(near.x) + 4; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Trims the square window to a disc. With dots 10 apart, a neighbour's centre stays
            // about 6 pixels outside the disc when the window sits on a dot, so it hardly pulls
            // the result.
            if (std::hypot(px - near.x, py - near.y) > 4) continue;
            // Red stands for the intensity here, as the dots are grey.
            const double w = pixels.at(x, y).r;
            sx += w * px, sy += w * py, sw += w;
        }
    return {sx / sw, sy / sw};
}

// A full-body portrait in normalised units: face, landmarks and the pose of one standing person.
void fillPerson(PhotoAnalysis& a) {
    // Heights run from the ankles at 0.04 to the eyes at 0.85, so a larger y is higher up. Tests
    // that use this person rely on these numbers: on a 1000-pixel frame the chin is at 750 and the
    // shoulders at 680.
    PhotoAnalysis::Face f;
    f.bounds = {0.4, 0.75, 0.2, 0.15};
    f.leftEye = PointD{0.45, 0.85};
    f.rightEye = PointD{0.55, 0.85};
    f.eyeWidth = 0.04;
    f.chin = PointD{0.5, 0.75};
    f.jawLeft = PointD{0.42, 0.78};
    f.jawRight = PointD{0.58, 0.78};
    f.nose = PointD{0.5, 0.81};
    f.mouth = PointD{0.5, 0.78};
    f.contourPts = {{0.42, 0.78}, {0.46, 0.755}, {0.5, 0.75}, {0.54, 0.755}, {0.58, 0.78}};
    a.faces = {f};
    a.joints = {
        {joint::kNeck, {0.5, 0.72}},        {joint::kLeftShoulder, {0.38, 0.68}}, {joint::kRightShoulder, {0.62, 0.68}},
        {joint::kLeftElbow, {0.34, 0.52}},  {joint::kRightElbow, {0.66, 0.52}},   {joint::kLeftWrist, {0.33, 0.38}},
        {joint::kRightWrist, {0.67, 0.38}}, {joint::kLeftHip, {0.44, 0.42}},      {joint::kRightHip, {0.56, 0.42}},
        {joint::kLeftKnee, {0.45, 0.22}},   {joint::kRightKnee, {0.55, 0.22}},    {joint::kLeftAnkle, {0.45, 0.04}},
        {joint::kRightAnkle, {0.55, 0.04}}};
    // The same joints serve as the photo's main pose and as its one body, so the two describe the
    // same person.
    a.bodies = {a.joints};
    // Leaves some room above the head, which lengthening needs in order to grow the figure.
    a.personTop = 0.93;
}

TEST(Reshape, EyeEnlargeMovesTheDotsAroundEachEyeByTheBulge) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    PhotoAnalysis::Face f;
    f.bounds = {0.3, 0.3, 0.4, 0.4};  // 160 px wide
    f.leftEye = PointD{0.4, 0.6};
    f.rightEye = PointD{0.6, 0.6};
    f.eyeWidth = 0.05;  // 22 px × 1.1 is less than 0.16 of the face width
    analysis.faces = {f};
    BeautySettings beauty;
    beauty.eyeEnlarge = 1;
    const Image image = dotGrid();
    const Image out = renderer.applyFaceWarps(image, analysis, beauty, {});
    // ASSERT, because the positions computed below assume one combined field rather than two
    // resamples in a row.
    ASSERT_EQ(test::nodesNamed(out, "shapeField").size(), 1u) << "both eyes in one resample";
    const PixelBuffer pixels = render(out, kReshapeFrame);

    // The expected bulge for a slider at 1: radius 0.16 × 160 = 25.6 pixels, the larger of the two
    // candidates, and strength 0.28.
    const double r = 0.16 * 160, s = 0.28;
    int moved = 0;
    // The eye centres in pixels: 0.4 and 0.6 of 400 across, 0.6 of 400 up.
    for (const PointD c : {PointD{160, 240}, PointD{240, 240}})
        for (double y = 205; y < 280; y += 10)
            for (double x = c.x - 35; x < c.x + 40; x += 10) {
                const PointD P{x, y};
                const double D = std::hypot(P.x - c.x, P.y - c.y);
                // Output radius rho shows input radius rho (1 − s (1 − (rho / r)²)²): solved by bisection.
                double rho = D;
                // Dots at or beyond the radius are expected to stay where they are, so rho keeps
                // the value D.
                if (D > 0 && D < r) {
                    // The root lies between D and r: the formula gives less than D at rho = D and
                    // exactly r at rho = r, and it rises in between. Sixty halvings shrink the
                    // interval to rounding error. For the nearest dots, D = 7.07 gives rho of
                    // about 9.0, a move of nearly 2 pixels.
                    double lo = D, hi = r;
                    for (int i = 0; i < 60; ++i) {
                        const double mid = (lo + hi) / 2, w = 1 - (mid / r) * (mid / r);
                        (mid * (1 - s * w * w) < D ? lo : hi) = mid;
                    }
                    rho = lo;
                }
                // The bulge is radial, so the dot slides along the ray from the eye centre, scaled
                // by rho / D. The test on D avoids dividing by zero at the centre itself.
                const PointD want = D > 0 ? PointD{c.x + (P.x - c.x) * rho / D, c.y + (P.y - c.y) * rho / D} : P;
                if (std::hypot(want.x - P.x, want.y - P.y) > 1) ++moved;
                // The search starts at the expected place. A dot that had wrongly stayed put would
                // still be within the window when the move is 2 pixels, and its centroid would
                // then miss by far more than 0.3.
                const PointD got = centroid(pixels, want);
                EXPECT_NEAR(got.x, want.x, 0.3) << "dot " << x << ", " << y;
                EXPECT_NEAR(got.y, want.y, 0.3) << "dot " << x << ", " << y;
            }
    // Guards the expectation itself: the dots at 7.07 and 15.8 pixels from an eye move by more
    // than 1 pixel, 12 for each eye.
    EXPECT_GT(moved, 10);
    // A dot far from both bulges must not drift, hence the much tighter tolerance.
    const PointD far = centroid(pixels, {55, 55});
    EXPECT_NEAR(far.x, 55, 1e-3);
    EXPECT_NEAR(far.y, 55, 1e-3);
}

TEST(Reshape, EachFaceTakesItsOwnShapeStrength) {
    // Per-face strengths as the portrait strength maps will give them; 1 beyond the list.
    PhotoAnalysis analysis;
    PhotoAnalysis::Face f;
    f.bounds = {0.1, 0.3, 0.3, 0.3};
    f.leftEye = PointD{0.2, 0.5};
    f.rightEye = PointD{0.3, 0.5};
    PhotoAnalysis::Face g = f;
    // The second face is a copy shifted right by half the frame, with its eyes moved along with
    // its bounds.
    g.bounds.x += 0.5, g.leftEye->x += 0.5, g.rightEye->x += 0.5;
    analysis.faces = {f, g, f};
    BeautySettings beauty;
    beauty.eyeEnlarge = 0.5;
    const struct {
        // Matched to the faces by index. The expected amount is 0.28 × slider × strength: 0.28 ×
        // 0.5 × 2 = 0.28 for a strength of 2, and 0.28 × 0.5 × 0.04 = 0.0056 for 0.04.
        std::vector<double> strengths;
        std::vector<float> amounts;  // the bulge amount of every eye warped
        const char* why;
    } cases[] = {
        {{}, {0.14f, 0.14f, 0.14f, 0.14f, 0.14f, 0.14f}, "no list: every face at 1"},
        {{0, 2}, {0.28f, 0.28f, 0.14f, 0.14f}, "strength 0 leaves the first face alone; the third is past the list"},
        {{0.02, 0.04, 0.1}, {0.0056f, 0.0056f, 0.014f, 0.014f}, "0.5 × 0.02 = 0.01 is not above 0.01; 0.02 is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<float> amounts;
        const reshape::WarpField field = reshape::faceWarps(analysis, beauty, c.strengths, kReshapeFrame);
        // Each warped eye adds one bulge step, in face order, and its amount sits at index 3. A
        // skipped face adds no step, so the list gets shorter instead of holding zeros.
        for (const reshape::WarpStep& step : field.steps()) amounts.push_back(step.values[3]);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(amounts.size(), c.amounts.size());
        for (std::size_t i = 0; i < amounts.size(); ++i) EXPECT_NEAR(amounts[i], c.amounts[i], 1e-6f);
    }
}

TEST(Reshape, EverySliderWithinTheDeadZoneReturnsTheSameImage) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    fillPerson(analysis);
    const Image image = test::photo(kReshapeFrame);
    using Set = std::function<void(BeautySettings&, double)>;
    // One setter per slider, so that settings stored in different structs can run through the same
    // loop. A new slider is covered here once it is added to one of these lists or to
    // faceShapeExtras().
    std::vector<Set> sliders;
    for (double BeautySettings::*f :
         {&BeautySettings::faceSlim, &BeautySettings::jawSlim, &BeautySettings::chinLength, &BeautySettings::noseSlim,
          &BeautySettings::headSmaller, &BeautySettings::eyeEnlarge, &BeautySettings::lipsFuller,
          &BeautySettings::armpit, &BeautySettings::waistSlim, &BeautySettings::armSlim, &BeautySettings::legSlim,
          &BeautySettings::legLengthen, &BeautySettings::heightLengthen, &BeautySettings::neckLengthen})
        sliders.push_back([f](BeautySettings& b, double v) { b.*f = v; });
    for (double BeautyExtras::*f : BeautyExtras::faceShapeExtras())
        sliders.push_back([f](BeautySettings& b, double v) { b.extra.*f = v; });
    for (double BeautyExtras::*f :
         {&BeautyExtras::jawBone, &BeautyExtras::cheekbone, &BeautyExtras::bodySlim, &BeautyExtras::shoulderWidth,
          &BeautyExtras::chest, &BeautyExtras::hipWidth, &BeautyExtras::neckSlim, &BeautyExtras::bellySlim})
        sliders.push_back([f](BeautySettings& b, double v) { b.extra.*f = v; });
    sliders.push_back([](BeautySettings& b, double v) { b.extra.eyeEnlargeR = v; });
    // Both signs are tried because some sliders also take negative values, such as the chin length
    // and hip width used further down.
    for (std::size_t i = 0; i < sliders.size(); ++i)
        for (const double v : {0.005, -0.005}) {
            SCOPED_TRACE("slider " + std::to_string(i) + " at " + std::to_string(v));
            // Starts from neutral settings each time, so a single slider is off zero and a failure
            // points to it by its index.
            EditSettings settings = EditSettings::neutral();
            sliders[i](settings.beauty, v);
            // Equal node pointers mean the very same graph came back, which is stricter than equal
            // pixels: even a warp with no visible effect would fail. Each stage is checked by
            // itself first, then the combined call.
            EXPECT_EQ(renderer.applyFaceWarps(image, analysis, settings.beauty, {}).node(), image.node());
            EXPECT_EQ(renderer.applyPeopleBodyWarps(image, analysis, settings.beauty, 1).node(), image.node());
            const auto [shaped, applied] = renderer.reshapeBody(image, analysis, settings.beauty);
            EXPECT_EQ(shaped.node(), image.node());
            // The flag has to agree with the image: nothing was reshaped, so nothing may be
            // reported as applied.
            EXPECT_FALSE(applied);
            EXPECT_EQ(renderer.applyShapeWarps(image, analysis, settings, {}).node(), image.node());
        }
}

TEST(Reshape, FaceProportionShiftsAreBoundedAndTheDoubleChinNeedsRoom) {
    PhotoAnalysis analysis;
    PhotoAnalysis::Face f;
    f.bounds = {0.4, 0.4, 0.2, 0.2};  // 80 px: eye width e = 12.8
    f.leftEye = PointD{0.45, 0.5};
    f.rightEye = PointD{0.55, 0.5};
    analysis.faces = {f};
    BeautySettings eyes;
    eyes.extra.eyeDistance = 1;
    // Declared by value, so the steps are copied before the temporary field is destroyed at the
    // end of the statement.
    const auto shifts = reshape::faceWarps(analysis, eyes, {}, kReshapeFrame).steps();
    // One shift for each eye, the left one first; index 4 holds the horizontal shift in pixels.
    ASSERT_EQ(shifts.size(), 2u);
    // 0.2 e = 2.56 asked, bounded by 0.2 × min(1.25 e, 0.95 e) = 2.432; the eyes move apart.
    EXPECT_NEAR(shifts[0].values[4], -2.432, 1e-4);
    EXPECT_NEAR(shifts[1].values[4], 2.432, 1e-4);

    // No eyes: the axis is horizontal. Lower contour 180…220 px, chin at 208: offset o = 0.4.
    f.leftEye.reset();
    f.rightEye.reset();
    f.mouth = PointD{0.5, 0.45};
    f.contourPts = {{0.4, 0.45}, {0.45, 0.41}, {0.5, 0.4}, {0.55, 0.41}, {0.6, 0.45}};
    BeautySettings chin;
    chin.extra.doubleChin = 1;
    const struct {
        // A chin at 0.52 is 8 pixels right of the contour's middle at 200, and 8 over the half
        // width of 20 gives the offset 0.4. At 0.5 the offset is 0, so there is nothing to
        // correct.
        double chinX;
        bool personEverywhere;
        std::size_t steps;
        const char* why;
    } cases[] = {
        {0.52, false, 3, "off-centre chin, no masks: the chin tuck twice and one jaw point"},
        {0.5, false, 0, "a centred chin moves nothing"},
        {0.52, true, 0, "the person mask fills the probes' start: no room, no tuck"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        f.chin = PointD{c.chinX, 0.4};
        PhotoAnalysis probed;
        probed.faces = {f};
        if (c.personEverywhere) {
            // Every mask pixel is 255, so wherever a probe lands it finds the person and no free
            // background.
            auto mask = std::make_shared<Bitmap8>(100, 100);
            std::fill(mask->data.begin(), mask->data.end(), std::uint8_t(255));
            probed.personMask = mask;
        }
        EXPECT_EQ(reshape::faceWarps(probed, chin, {}, kReshapeFrame).steps().size(), c.steps);
    }
}

TEST(Reshape, ShoulderAmountOneWithASpanOf100ShiftsEachShoulder6point8Pixels) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    // Patch middles 0.06 S outside each shoulder land on pixel centres.
    analysis.joints = {{joint::kLeftShoulder, {150.5 / kSide, 200.5 / kSide}},
                       {joint::kRightShoulder, {250.5 / kSide, 200.5 / kSide}}};
    BeautySettings beauty;
    beauty.extra.shoulderWidth = 1;
    // The plan is inspected before rendering, to make sure that no other body warp disturbs the
    // pixels measured below.
    const reshape::BodyPlan plan = reshape::peopleBodyWarps(analysis, beauty, 1, kReshapeFrame);
    ASSERT_EQ(plan.field.steps().size(), 2u) << "the two shoulder patches, nothing else";
    // A ramp whose red is the column: the rendered red at a shoulder patch's middle is the column it shows.
    PixelBuffer ramp(kReshapeFrame);
    // On a linear ramp, blending neighbours linearly gives the sampled coordinate itself even
    // between pixel centres, so a fractional shift such as 6.8 can be checked to 1e-3.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) ramp(x, y) = {float(x) + 0.5f, 0, 0, 1};
    const Image out = renderer.applyPeopleBodyWarps(Image::fromPixels(std::move(ramp)), analysis, beauty, 1);
    const PixelBuffer pixels = render(out, kReshapeFrame);
    // 7 clamped to 0.2 × 0.34 S: the content at each middle moved outwards by 6.8.
    EXPECT_NEAR(pixels.at(144, 200).r, 144.5 + 6.8, 1e-3) << "left shoulder moves left";
    // The span S is 100, so the patch middles lie 6 pixels outside the shoulders, at 144.5 and
    // 256.5. A pixel shows content from where it samples: reading 249.7 at 256.5 means the content
    // moved right by 6.8.
    EXPECT_NEAR(pixels.at(256, 200).r, 256.5 - 6.8, 1e-3) << "right shoulder moves right";
}

TEST(Reshape, FigureBandsForAThousandPixelHighPhoto) {
    // A height of 1000 lets normalised heights be read directly as pixels: hips at 400, shoulders
    // at 700, ankles at 50.
    const Rect frame{0, 0, 600, 1000};
    PhotoAnalysis analysis;
    analysis.joints = {{joint::kLeftShoulder, {0.4, 0.7}}, {joint::kRightShoulder, {0.6, 0.7}},
                       {joint::kLeftHip, {0.45, 0.4}},     {joint::kRightHip, {0.55, 0.4}},
                       {joint::kLeftAnkle, {0.45, 0.05}},  {joint::kRightAnkle, {0.55, 0.05}}};
    analysis.personTop = 0.85;  // top line T = 15 + 850 = 865; room above 135, budget 81
    const struct {
        double legs, height;
        // Each band is input start, input end, output start, output end. The bands join without
        // gaps and end at 1000 on both sides, so the photo keeps its height: the space above the
        // head shrinks, in the first case from 135 to 54 pixels, to pay for the growth.
        std::vector<Band> want;
        const char* why;
    } cases[] = {
        // Legs ×1.12 × 1.112, torso ×1.048: 100.3 extra, scaled by 81 / 100.3 to the budget.
        {1,
         1,
         {{0, 50, 0, 50}, {50, 400, 50, 469}, {400, 700, 469, 781}, {700, 865, 781, 946}, {865, 1000, 946, 1000}},
         "both at full: growth held to the budget"},
        {0.5,
         0,
         {{0, 50, 0, 50}, {50, 400, 50, 421}, {400, 700, 421, 721}, {700, 865, 721, 886}, {865, 1000, 886, 1000}},
         "half legs: 21 pixels, within the budget"},
        {0,
         1,
         {{0, 50, 0, 50}, {50, 400, 50, 439}, {400, 700, 439, 753}, {700, 865, 753, 918}, {865, 1000, 918, 1000}},
         "height alone still stretches the legs"},
    };
    // Expected bounds are whole pixels. For height alone, the legs grow from 350 to 350 × 1.112 =
    // 389.2 and end at 439; the torso grows from 300 to 314.4 and ends at 753.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BeautySettings beauty;
        beauty.legLengthen = c.legs;
        beauty.heightLengthen = c.height;
        const std::vector<Band> bands = reshape::figureBands(analysis, beauty, frame);
        EXPECT_EQ(bands, c.want);
        // back() on an empty vector is undefined, so the test has to stop here if no bands came
        // back.
        ASSERT_FALSE(bands.empty());
        // The last band begins at the top of the head, so its shift is the total growth of the
        // figure: 946 - 865 = 81 in the first case.
        EXPECT_LE(bands.back().out0 - bands.back().in0, 0.6 * (1000 - 865)) << "growth within 0.6 (H − T)";
        EXPECT_TRUE(reshape::legsLengthen(analysis, beauty, frame));
    }
    BeautySettings beauty;
    beauty.legLengthen = 1;
    // The slider is still at full, so the empty result comes from the missing room; legsLengthen
    // must then say no as well.
    analysis.personTop = 0.96;  // T = 975: no room above the head
    EXPECT_TRUE(reshape::figureBands(analysis, beauty, frame).empty());
    EXPECT_FALSE(reshape::legsLengthen(analysis, beauty, frame));
}

TEST(Reshape, NeckAlonePushesEverythingBelowTheShouldersDown) {
    PhotoAnalysis analysis;
    fillPerson(analysis);  // chin at 750, shoulders at 680 of 1000: neck G = 70
    BeautySettings beauty;
    beauty.neckLengthen = 1;
    // Δ = min(0.15 × 680, 0.25 × 70) = 17.5: the body moves down by it, the neck stretches to 87.5.
    EXPECT_EQ(reshape::figureBands(analysis, beauty, {0, 0, 1000, 1000}),
              (std::vector<Band>{{17.5, 680, 0, 662.5}, {680, 750, 662.5, 750}}));
    beauty.neckLengthen = 0.01;
    EXPECT_TRUE(reshape::figureBands(analysis, beauty, {0, 0, 1000, 1000}).empty()) << "0.01 is not above 0.01";
}

TEST(Reshape, FullBodyNoteOnlyWhenTheLegsReallyLengthen) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    fillPerson(analysis);
    EditSettings settings = EditSettings::neutral();
    settings.beauty.legLengthen = 1;
    // Captures by reference, so each call sees the current analysis and settings as they are
    // changed below.
    const auto hasTick = [&] {
        const auto notes = renderer.notes(analysis, settings);
        return std::find(notes.begin(), notes.end(), "toàn thân ✓") != notes.end();
    };
    EXPECT_TRUE(hasTick());
    analysis.personTop = 0.98;  // the head at the top edge: nothing can grow
    EXPECT_FALSE(hasTick());
    // Gives the room back, so that the last check depends on the sliders alone.
    analysis.personTop = 0.93;
    settings.beauty.legLengthen = 0;
    settings.beauty.legSlim = 0.5;  // slimming only: the legs are not lengthened
    EXPECT_FALSE(hasTick());
}

TEST(Reshape, ChestShapingLeavesMenUnchanged) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    fillPerson(analysis);
    BeautySettings beauty;
    beauty.extra.chest = 1;
    const Image image = test::photo(kReshapeFrame);
    for (const auto& [group, shaped] : {std::pair{PersonGroup::Man, false}, std::pair{PersonGroup::ElderMan, false},
                                        std::pair{PersonGroup::Child, false}, std::pair{PersonGroup::Woman, true}}) {
        // The group is set on the one face while the warp acts on the body, so this also checks
        // that the face's group reaches the body stage.
        analysis.faces[0].autoGroup = group;
        analysis.faces[0].autoConfidence = 0.9;
        const Image out = renderer.applyPeopleBodyWarps(image, analysis, beauty, 1);
        // A changed node pointer means a warp was added. The woman's case proves that the pose and
        // slider can trigger the shaping, without which the three unchanged cases would show
        // nothing.
        EXPECT_EQ(out.node() != image.node(), shaped) << int(group);
    }
}

TEST(Reshape, WholeAndTiledRendersAreEqual) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    fillPerson(analysis);
    EditSettings settings = EditSettings::neutral();
    BeautySettings& b = settings.beauty;
    // Mixes face, body and lengthening sliders, some of them negative, so that many kinds of warp
    // steps are active in the same render.
    b.faceSlim = 0.6, b.eyeEnlarge = 0.8, b.headSmaller = 0.5, b.chinLength = -0.4, b.noseSlim = 0.5,
    b.lipsFuller = 0.5;
    b.extra.eyeDistance = 0.5, b.extra.doubleChin = 0.8, b.extra.eyeTilt = 0.4, b.extra.faceSymmetry = 0.5;
    b.extra.bodySlim = 0.7, b.waistSlim = 0.5, b.armSlim = 0.5, b.legSlim = 0.5, b.extra.shoulderWidth = 0.6;
    b.extra.chest = 0.8, b.extra.hipWidth = -0.5, b.extra.neckSlim = 0.5, b.legLengthen = 0.8;
    const Image image = dotGrid();
    const Image out = renderer.applyShapeWarps(image, analysis, settings, {});
    // However many sliders are on, the steps of a stage share one field; a resample per slider
    // would blur the image again each time.
    EXPECT_EQ(test::nodesNamed(out, "shapeField").size(), 3u) << "one resample per stage";
    const PixelBuffer whole = render(out, kReshapeFrame);
    // The figure is wider and taller than a 64-pixel tile, so the warps cross tile borders, where
    // a pixel may need source content from outside its own tile.
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, kReshapeFrame, 64)), "");
    // Confirms that the settings changed the picture; two unwarped renders would also match each
    // other.
    EXPECT_NE(test::firstDifference(whole, render(image, kReshapeFrame)), "");
}

// Warps that reach a small part of the frame render only their box, the image showing round it:
// the same pixels as the field over the whole frame, whole and in tiles, for warps at the frame's
// middle, at its edge and two that overlap; a warp reaching most of the frame renders whole.
TEST(Reshape, AFieldRendersOnlyItsBoxWithTheSamePixels) {
    const Image image = dotGrid();
    struct Case {
        const char* what;
        std::vector<reshape::WarpStep> steps;
        bool boxed;
    };
    const Case cases[] = {
        {"a slim", {reshape::WarpStep::slim({200, 210}, {40, 60}, 0.6)}, true},
        {"at the edge", {reshape::WarpStep::bulge({5, 390}, 30, 0.8)}, true},
        {"overlapping",
         {reshape::WarpStep::bulge({180, 200}, 25, 0.8), reshape::WarpStep::shiftRegion({210, 220}, {30, 20}, {6, -4})},
         true},
        {"most of the frame", {reshape::WarpStep::slim({200, 200}, {190, 190}, 0.5)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reshape::WarpField field;
        for (const auto& step : c.steps) field.add(step);
        // The reference: the same field evaluated over the whole frame, cropped to the image's
        // extent to match what the boxed version covers.
        const Image whole = Image(std::make_shared<reshape::FieldWarpNode>(image, field)).cropped(image.extent());
        const Image boxed = reshape::warpedByField(image, field);
        // The inset node is the sign that just a box is warped. Equal pixels cannot reveal this,
        // since the full render would give them too.
        EXPECT_EQ(dynamic_cast<const InsetNode*>(boxed.node()) != nullptr, c.boxed);
        const PixelBuffer want = render(whole, kReshapeFrame);
        EXPECT_NE(test::firstDifference(want, render(image, kReshapeFrame)), "") << "the warp moved nothing";
        EXPECT_EQ(test::firstDifference(render(boxed, kReshapeFrame), want), "");
        // Tiles may cross the box border or miss the box altogether, and must still agree with the
        // full-frame reference.
        EXPECT_EQ(test::firstDifference(test::renderTiled(boxed, kReshapeFrame, 64), want), "");
    }
}

TEST(Reshape, SqueezedAreasAreAveragedNotAliased) {
    // A 1-pixel checkerboard shrunk to a third: point sampling would keep full-contrast pixels.
    PixelBuffer checker(kReshapeFrame);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float v = (x + y) % 2 ? 1.0f : 0.0f;
            checker(x, y) = {v, v, v, 1};
        }
    reshape::WarpField field;
    // Squeezes the input rows 0 to 300 into the output rows 0 to 100, so one output row stands for
    // three input rows.
    field.add(reshape::bandStep({{0, 300, 0, 100}}, kReshapeFrame));
    const PixelBuffer out = render(reshape::warpedByField(Image::fromPixels(std::move(checker)), field), kReshapeFrame);
    // Row 50 is well inside the squeezed band. Averaging three alternating rows gives 1/3 or 2/3,
    // both within 0.2 of 0.5, while a single sampled pixel would be 0 or 1 and fail.
    for (int x = 100; x < 110; ++x) EXPECT_NEAR(out.at(x, 50).r, 0.5, 0.2) << x;
}

}  // namespace
}  // namespace velmora
