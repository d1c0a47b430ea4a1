/*
 * Checks the face retouching that runs skin, blemish and inpainting models over face squares and
 * returns residual and probability maps. Tiny ONNX models with known outputs are written into a
 * fresh folder, so each expected pixel can be worked out by hand. The models have to be in place
 * before the first call that loads them, because loading happens once and its outcome is kept.
 */
#include "analysis/AIRetouch.h"

#include "TestEnvironment.h"
#include "TinyOnnx.h"
#include "analysis/LaMa.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <thread>

namespace velmora {
namespace {

constexpr int kSide = AIRetouch::kSide;

// The expected value of a residual after storage: shifted by a half, clamped, cut to a 16-bit code
// and scaled back. No change, d = 0, gives 32767.5 and so code 32767, slightly under one half.
float encoded(float d) { return std::trunc(std::clamp((d + 0.5f) * 65535.0f, 0.0f, 65535.0f)) / 65535.0f; }

// Red grows with x and green with y, so a crop from the wrong place would have other values. Blue
// stays at 90, which leaves room to add to it without clipping.
Bitmap8 photo(int width, int height) {
    Bitmap8 p(width, height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = p.row(y) + 4 * x;
            px[0] = std::uint8_t(x * 255 / width), px[1] = std::uint8_t(y * 255 / height), px[2] = 90, px[3] = 255;
        }
    return p;
}

// Renders only the one pixel that is asked for, in the image's own coordinates.
float4 at(const Image& image, int x, int y) { return render(image, {double(x), double(y), 1, 1}).at(x, y); }

// The retouch object is built on the inpainting one, so inpainting has to be declared first and is
// destroyed last.
struct ModelFolder {
    std::filesystem::path path;
    LaMa inpainting;
    AIRetouch retouch;
    explicit ModelFolder(const std::filesystem::path& folder)
        : path(folder), inpainting(folder), retouch(folder, inpainting) {}
};

TEST(ModelLoadState, IsOfferedUntilALoadSettlesWithoutModels) {
    ModelLoadState state;
    EXPECT_TRUE(state.offered([] { return false; })) << "nothing tried yet";
    // An empty load still counts as settled. From then on the answer is that of the function
    // passed in, whether models are present.
    state.loadOnce([] {});
    EXPECT_FALSE(state.offered([] { return false; }));
    EXPECT_TRUE(state.offered([] { return true; }));
    int loads = 0;
    state.loadOnce([&] { ++loads; });
    EXPECT_EQ(loads, 0) << "a settled load is never retried";

    // While the lock is held here, a second thread must still get an answer, or the join would
    // never return. The answer is yes although its function says no, since a load in progress may
    // yet find models.
    std::unique_lock busy(state.lock());
    bool answer = false;
    std::thread([&] { answer = state.offered([] { return false; }); }).join();
    EXPECT_TRUE(answer) << "a busy lock answers at once, without waiting";
}

TEST(AIRetouch, WithoutModelsReportsAbsent) {
    ModelFolder models(test::freshDirectory("retouch-none"));
    // The order of these checks matters: isAvailable triggers the load, so the offer has to be
    // read once before it and once after.
    EXPECT_TRUE(models.retouch.isOffered()) << "before any load";
    EXPECT_FALSE(models.retouch.isAvailable());
    EXPECT_FALSE(models.retouch.isOffered()) << "after a load that found nothing";
    EXPECT_TRUE(models.retouch.analyze(photo(400, 300), {{0.4, 0.4, 0.2, 0.2}}).empty());

    test::writeConstantModel(models.path / "SkinRetouch.onnx", kSide, {{"residual", {0, 0, 0}}});
    EXPECT_FALSE(models.retouch.isAvailable()) << "a model added later is not picked up";
}

// With one model present, only its own maps are filled and the others stay empty, so a caller has
// to test each map before using it.
TEST(AIRetouch, MapsEachModelsOutputsPerFace) {
    const auto onlyBlemish = test::freshDirectory("retouch-blemish");
    // The highest probability is 0.1, too low for inpainting, so the blemish map must be the
    // model's residual and nothing else.
    test::writeConstantModel(onlyBlemish / "BlemishRemover.onnx", kSide,
                             {{"masks", {0.1f, 0.05f, 0}}, {"residual", {0.1f, -0.2f, 0}}});
    const auto onlySmooth = test::freshDirectory("retouch-smooth");
    test::writeConstantModel(onlySmooth / "SkinRetouch.onnx", kSide, {{"residual", {-0.05f, 0, 0.3f}}});

    {
        ModelFolder models(onlyBlemish);
        EXPECT_TRUE(models.retouch.isAvailable());
        EXPECT_TRUE(models.retouch.isOffered());
        const auto faces = models.retouch.analyze(photo(400, 300), {{0.4, 0.4, 0.2, 0.2}});
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_TRUE(faces[0].smooth.isEmpty());
        ASSERT_FALSE(faces[0].blemish.isEmpty());
        ASSERT_FALSE(faces[0].blemishProb.isEmpty());
        const float4 b = at(faces[0].blemish, 100, 100);
        EXPECT_FLOAT_EQ(b.r, encoded(0.1f)) << "probabilities below 0.2 keep the model's own residual";
        EXPECT_FLOAT_EQ(b.g, encoded(-0.2f));
        EXPECT_NEAR(at(faces[0].blemishProb, 256, 256).r, 25 / 255.0f, 1 / 255.0f) << "largest of the three planes";
    }
    {
        ModelFolder models(onlySmooth);
        const auto faces = models.retouch.analyze(photo(400, 300), {{0.4, 0.4, 0.2, 0.2}});
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_TRUE(faces[0].blemish.isEmpty());
        EXPECT_TRUE(faces[0].blemishProb.isEmpty());
        EXPECT_FLOAT_EQ(at(faces[0].smooth, 3, 500).b, encoded(0.3f));
        EXPECT_EQ(faces[0].smooth.extent(), (Rect{0, 0, kSide, kSide}));
    }
}

// The square's side is 2.2 times the longer side of the box in pixels, around the box's centre.
// The corner box is 40 × 30, so its side is 88 and it starts at x = 20 - 44 = -24, stored as -24 /
// 400. Such positions are kept and not moved back inside the photo.
TEST(AIRetouch, SkipsSmallFacesAndPlacesSquaresPastTheEdges) {
    const auto folder = test::freshDirectory("retouch-squares");
    test::writeConstantModel(folder / "SkinRetouch.onnx", kSide, {{"residual", {0, 0, 0}}});
    ModelFolder models(folder);
    const double W = 400, H = 300;
    const std::vector<RectD> boxes{
        {0.5, 0.5, 21 / W, 10 / H},  // 21 × 2.2 = 46.2 pixels: too small
        {0.0, 0.0, 0.1, 0.1},        // at the corner
        {0.5, 0.5, 22 / W, 22 / H},  // 48.4 pixels: kept
    };
    const auto faces = models.retouch.analyze(photo(int(W), int(H)), boxes);
    ASSERT_EQ(faces.size(), 2u);
    const double side = 40 * 2.2;  // the corner box is 40 × 30 pixels
    EXPECT_NEAR(faces[0].rect.x, (20 - side / 2) / W, 1e-12);
    EXPECT_NEAR(faces[0].rect.y, (15 - side / 2) / H, 1e-12);
    EXPECT_LT(faces[0].rect.x, 0);
    EXPECT_NEAR(faces[0].rect.width, side / W, 1e-12);
    // The skipped box leaves no gap in the result, so entry 1 is the third box.
    EXPECT_NEAR(faces[1].rect.width, 22 * 2.2 / W, 1e-12);
}

TEST(AIRetouch, EncodesResidualsInSixteenBits) {
    const struct {
        float d;
        float want;
        const char* why;
    } cases[] = {
        {0, 32767, "no change is the middle code"},
        {-0.5f, 0, "full negative"},
        {-0.9f, 0, "clamped below"},
        {0.5f, 65535, "full positive"},
        {2, 65535, "clamped above"},
        {0.25f, 49151, "truncated, not rounded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The input must hold exactly kPlanes values, three planes one after the other. One value
        // more or less gives an empty image, as checked below.
        const Image residual = AIRetouch::residualImage(std::vector<float>(AIRetouch::kPlanes, c.d));
        EXPECT_FLOAT_EQ(at(residual, 7, 9).g, c.want / 65535.0f);
        EXPECT_EQ(at(residual, 7, 9).a, 1.0f);
    }
    EXPECT_TRUE(AIRetouch::residualImage(std::vector<float>(AIRetouch::kPlanes - 1, 0)).isEmpty())
        << "a wrong size gives no map";
    EXPECT_FALSE(AIRetouch::probabilityMap(std::vector<float>(12, 0)));
}

TEST(AIRetouch, ProbabilityMapsAreDilatedAndSoftened) {
    std::vector<float> masks(AIRetouch::kPlanes, 0);
    // Planes are stored whole, one after the other, so the index is plane × kPlane + row × kSide +
    // column. Using the third plane shows that it counts as much as the first.
    masks[2 * AIRetouch::kPlane + 100 * kSide + 200] = 1;  // one certain pixel in the third plane
    const auto map = AIRetouch::probabilityMap(masks);
    ASSERT_TRUE(map);
    EXPECT_GT(map->row(100)[200], 200);
    // Three rows away the spot is still visible, twenty rows away it is exactly zero, so the
    // growth has a firm limit.
    EXPECT_GT(map->row(103)[200], 60) << "grown by the dilation";
    EXPECT_EQ(map->row(120)[200], 0);
}

TEST(AIRetouch, InpaintsLikelyBlemishesIntoTheBlemishResidual) {
    const auto folder = test::freshDirectory("retouch-lama");
    // A probability of 0.9 everywhere marks the whole face for inpainting, and the zero residual
    // makes sure that any change in the result comes from the filling.
    test::writeConstantModel(folder / "BlemishRemover.onnx", kSide, {{"masks", {0.9f, 0, 0}}, {"residual", {0, 0, 0}}});
    test::TinyOnnx lama;  // adds a quarter of full scale where the mask is set
    lama.input("image", {1, 3, kSide, kSide});
    lama.input("mask", {1, 1, kSide, kSide});
    // Joining gives four channels: red, green, blue and mask. Each row of weights then passes one
    // colour through and adds 0.25 times the mask.
    lama.concat({"image", "mask"}, "joined", 1);
    lama.conv1x1("joined", "output", {{1, 0, 0, 0.25f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.25f}}, {0, 0, 0});
    lama.output("output", {1, 3, kSide, kSide});
    lama.write(folder / "LaMa.onnx");

    ModelFolder models(folder);
    const auto faces = models.retouch.analyze(photo(400, 300), {{0.4, 0.4, 0.2, 0.2}});
    ASSERT_EQ(faces.size(), 1u);
    // Blue is 90 in the crop. A quarter of full scale adds 63.75, giving 153.75, which is stored
    // as 154, so the difference is 64 of 255.
    EXPECT_NEAR(at(faces[0].blemish, 256, 256).b, encoded(64 / 255.0f), 1e-6) << "filled minus crop";
}

}  // namespace
}  // namespace velmora
