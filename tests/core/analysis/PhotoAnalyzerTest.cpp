#include "analysis/PhotoAnalyzer.h"

#include "FakeDetectors.h"
#include "analysis/AnalysisImage.h"
#include "analysis/AutoTone.h"
#include "analysis/FaceRects.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velmora {
namespace {

using test::FakeBodyDetector;
using test::FakeFaceDetector;
using test::FakeHandDetector;
using test::FakePersonSegmenter;

Image grey(double w, double h) { return Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, w, h}); }

// A mask of `w` × `h` whose left `fraction` of columns is white.
Bitmap8 leftPart(int w, int h, double fraction) {
    Bitmap8 m(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < int(fraction * w); ++x) m.row(y)[x] = 255;
    return m;
}

FaceLandmarks someLandmarks() {
    FaceLandmarks l;
    l.leftEye = {{40, 60}, {50, 60}};
    return l;
}

TEST(PhotoAnalyzer, WarmUpFindsNothingAndTimesEveryStage) {
    PhotoAnalyzer::warmUp();
    std::vector<std::string> names;
    for (const auto& [name, seconds] : PhotoAnalyzer::timings())
        if (name[0] >= '1' && name[0] <= '7') names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"1 vision", "1b small faces", "2 face classifier", "1c hands",
                                               "3 instances, pose, features", "4 skin parsing", "5 skin mask",
                                               "6 scales", "7 auto tone"}));
    EXPECT_EQ(names, PhotoAnalyzer::stageNames());

    const auto record = PhotoAnalyzer::analyze(grey(384, 512), false);
    EXPECT_TRUE(record->faces.empty());
    EXPECT_TRUE(record->bodies.empty());
    EXPECT_TRUE(record->hands.empty());
    EXPECT_FALSE(record->personMask);
    EXPECT_FALSE(record->hasAIPendingImage());
    EXPECT_EQ(record->headroom, 1);
    EXPECT_EQ(record->autoTone.referenceSide, 512);
}

TEST(PhotoAnalyzer, AnalysesAReducedCopyAndKeepsTheHeadroom) {
    PixelBuffer pixels(Rect{0, 0, 3072, 2048});
    for (int y = 0; y < 2048; ++y)
        for (int x = 0; x < 3072; ++x) pixels(x, y) = {2, 2, 2, 1};
    const auto record = PhotoAnalyzer::analyze(Image::fromPixels(std::move(pixels)), false, Detectors{});
    EXPECT_EQ(record->headroom, 2);
    EXPECT_EQ(record->autoTone.referenceSide, 1536);
    EXPECT_FALSE(record->sceneLinear);
    EXPECT_TRUE(PhotoAnalyzer::analyze(grey(20, 20), true, Detectors{})->sceneLinear);
}

// A pose detector that notes whether a photo was still held anywhere when the analysis asked it.
class PhotoWatchingBodies final : public BodyPoseDetector {
public:
    explicit PhotoWatchingBodies(std::weak_ptr<const Node> photo) : m_photo(std::move(photo)) {}
    std::vector<BodyObservation> bodies(const Bitmap8&) const override {
        photoHeldWhenAsked = !m_photo.expired();
        return {};
    }
    mutable std::optional<bool> photoHeldWhenAsked;

private:
    std::weak_ptr<const Node> m_photo;
};

// A scene-linear photo is read through a working copy: one handed over is let go of before the
// detectors run, after its headroom is measured; one the caller keeps stays the caller's.
TEST(PhotoAnalyzer, LetsGoOfAPhotoHandedOverOnceItHasTheWorkingCopy) {
    for (const bool handedOver : {true, false}) {
        PixelBuffer pixels(Rect{0, 0, 64, 48});
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) pixels(x, y) = {2, 2, 2, 1};
        Image photo = Image::fromPixels(std::move(pixels));
        const auto bodies = std::make_shared<PhotoWatchingBodies>(photo.nodePointer());
        const Detectors detectors{.bodies = bodies};
        const auto record = handedOver
                                ? PhotoAnalyzer::analyze(std::move(photo), true, AnalysisDepth::People, detectors)
                                : PhotoAnalyzer::analyze(photo, true, AnalysisDepth::People, detectors);
        EXPECT_EQ(record->headroom, 2) << handedOver;
        EXPECT_EQ(bodies->photoHeldWhenAsked, std::optional(!handedOver)) << handedOver;
    }
}

// A pose detector that notes how often the caller had been told of the analysis picture when the
// analysis asked it.
class PictureTellingBodies final : public BodyPoseDetector {
public:
    explicit PictureTellingBodies(const std::atomic<int>& told) : m_told(told) {}
    std::vector<BodyObservation> bodies(const Bitmap8&) const override {
        toldWhenAsked = m_told.load();
        return {};
    }
    mutable std::optional<int> toldWhenAsked;

private:
    const std::atomic<int>& m_told;
};

// A caller waiting to start its own work beside the requests hears of the picture once, before
// any request reads it; an analysis that makes no picture has nothing to tell.
TEST(PhotoAnalyzer, TellsOnceThatThePictureIsMadeBeforeTheRequestsRead) {
    std::atomic<int> told = 0;
    const auto tell = [&] { ++told; };
    const auto bodies = std::make_shared<PictureTellingBodies>(told);
    (void)PhotoAnalyzer::analyze(grey(300, 200), false, AnalysisDepth::People, Detectors{.bodies = bodies}, tell);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(bodies->toldWhenAsked, std::optional(1));

    told = 0;
    (void)PhotoAnalyzer::analyze(grey(300, 200), false, AnalysisDepth::Picture, Detectors{}, tell);
    EXPECT_EQ(told, 0);
}

TEST(PhotoAnalyzer, FacesOfTheFirstPassComeFirstAndHoldThePendingImage) {
    auto faces = std::make_shared<FakeFaceDetector>();
    faces->analysisWidth = 300;
    faces->firstPass = {{{0.1, 0.1, 0.2, 0.3}, someLandmarks()}};
    // What the padded search finds beside a face of the first pass counts for nothing.
    faces->paddedPass = {{{0.5, 0.5, 0.4, 0.4}, std::nullopt}};
    const auto record = PhotoAnalyzer::analyze(grey(300, 200), false, Detectors{.faces = faces});
    ASSERT_EQ(record->faces.size(), 1u);
    EXPECT_FALSE(record->faces[0].closeUp);
    EXPECT_TRUE(record->faces[0].leftEye);
    EXPECT_TRUE(record->hasAIPendingImage());
}

TEST(PhotoAnalyzer, SmallFaceCandidatesJoinUnlessAlreadyFound) {
    auto faces = std::make_shared<FakeFaceDetector>();
    faces->analysisWidth = 400;
    faces->firstPass = {{{0.1, 0.1, 0.2, 0.2}, someLandmarks()}};
    auto record = PhotoAnalyzer::analyze(grey(400, 400), false, Detectors{.faces = faces});
    const std::size_t firstPassOnly = record->faces.size();
    EXPECT_EQ(firstPassOnly, 1u);

    // Tiles find boxes that map onto the whole picture; every one overlaps the first face by
    // more than 30 % or is a new candidate. New candidates without landmarks become bare faces.
    faces->tileRects = {{0, 0, 1, 1}};
    record = PhotoAnalyzer::analyze(grey(400, 400), false, Detectors{.faces = faces});
    ASSERT_GT(record->faces.size(), 1u);
    for (std::size_t i = 1; i < record->faces.size(); ++i) {
        EXPECT_FALSE(record->faces[i].leftEye);
        EXPECT_FALSE(PhotoAnalyzer::overlapsMore(record->faces[0].bounds, record->faces[i].bounds, 0.3));
    }

    // When the second pass finds landmarks for the candidates, its results join instead.
    faces->secondPass = {{{0.6, 0.6, 0.2, 0.2}, someLandmarks()}};
    faces->tileRects = {{0.35, 0.35, 0.3, 0.3}};
    record = PhotoAnalyzer::analyze(grey(400, 400), false, Detectors{.faces = faces});
    ASSERT_GE(record->faces.size(), 2u);
    EXPECT_EQ(record->faces[1].bounds, (RectD{0.6, 0.6, 0.2, 0.2}));
    EXPECT_TRUE(record->faces[1].leftEye);
}

// The auto tone is the one the faces found call for: measured from the face when one is found in
// any pass, from the whole picture otherwise. The picture is bright where the face is and dark
// elsewhere, so that the two measurements differ.
TEST(PhotoAnalyzer, TheAutoToneFollowsTheFacesFound) {
    PixelBuffer pixels(Rect{0, 0, 300, 200});
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            pixels(x, y) = x < 100 ? float4{0.6f, 0.5f, 0.4f, 1} : float4{0.05f, 0.05f, 0.08f, 1};
    const Image photo = Image::fromPixels(std::move(pixels));
    const Image analysed = PhotoAnalyzer::imageFromRGBA8(PhotoAnalyzer::renderRGBA8(photo, photo.extent()));
    const RectD onTheBrightPart{0.05, 0.3, 0.2, 0.3};
    const struct {
        std::vector<FaceObservation> firstPass;
        std::vector<RectD> tileRects;
        bool faceFound;
        const char* why;
    } cases[] = {
        {{}, {}, false, "no face: the whole picture"},
        {{{onTheBrightPart, someLandmarks()}}, {}, true, "a face of the first pass"},
        {{}, {onTheBrightPart}, true, "faces only the tiles found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto faces = std::make_shared<FakeFaceDetector>();
        faces->analysisWidth = 300;
        faces->firstPass = c.firstPass;
        faces->tileRects = c.tileRects;
        const auto record = PhotoAnalyzer::analyze(photo, false, Detectors{.faces = faces});
        ASSERT_EQ(!record->faces.empty(), c.faceFound);
        const auto want = PhotoAnalyzer::computeAutoTone(analysed, record->faces);
        EXPECT_EQ(record->autoTone.ev, want.ev);
        EXPECT_EQ(record->autoTone.whiteBalance, want.whiteBalance);
        ASSERT_EQ(record->autoTone.filters.size(), want.filters.size());
        for (std::size_t i = 0; i < want.filters.size(); ++i)
            EXPECT_EQ(record->autoTone.filters[i].name, want.filters[i].name);
    }
    // The two measurements differ on this picture, or the cases above would tell nothing apart.
    const auto faceless = PhotoAnalyzer::computeAutoTone(analysed, {});
    PhotoAnalysis::Face face;
    face.bounds = onTheBrightPart;
    EXPECT_NE(faceless.ev, PhotoAnalyzer::computeAutoTone(analysed, {face}).ev);
}

TEST(PhotoAnalyzer, AFaceFoundOnlyInThePaddedPictureIsACloseUp) {
    auto faces = std::make_shared<FakeFaceDetector>();
    faces->analysisWidth = 300;
    faces->paddedPass = {{{0.3, 0.3, 0.4, 0.4}, std::nullopt}};
    const auto record = PhotoAnalyzer::analyze(grey(300, 200), false, Detectors{.faces = faces});
    ASSERT_EQ(record->faces.size(), 1u);
    EXPECT_TRUE(record->faces[0].closeUp);
    EXPECT_NEAR(record->faces[0].bounds.x, 0.24, 1e-9);
    EXPECT_FALSE(record->faces[0].leftEye);  // the second pass found no landmarks
}

TEST(PhotoAnalyzer, PersonMasksNeedEnoughCoverage) {
    auto people = std::make_shared<FakePersonSegmenter>();
    people->mask = leftPart(128, 128, 0.01);  // coverage 1/128: under 0.01, not stored
    auto record = PhotoAnalyzer::analyze(grey(256, 256), false, Detectors{.people = people});
    EXPECT_FALSE(record->personMask);
    EXPECT_FALSE(record->personTop || record->personBottom);

    // The instance union is tried then, and kept above 0.001.
    people->instances = {leftPart(256, 256, 0.25), leftPart(256, 256, 0.5)};
    record = PhotoAnalyzer::analyze(grey(256, 256), false, Detectors{.people = people});
    ASSERT_TRUE(record->personMask);
    EXPECT_EQ(record->personInstances.size(), 2u);
    EXPECT_EQ(record->personTop, 1.0);
    EXPECT_EQ(record->personBottom, 0.0);
    EXPECT_EQ(record->personMask->row(0)[100], 255);  // the union reaches half the width

    people->mask = leftPart(64, 64, 0.5);  // stretched onto the analysis size
    record = PhotoAnalyzer::analyze(grey(256, 256), false, Detectors{.people = people});
    ASSERT_TRUE(record->personMask);
    EXPECT_EQ(record->personMask->width, 256);
}

// A segmenter that marks a landscape's ground as a person is believed only beside a face, a body
// or a hand, and is not run at all without one (beside the other requests on several cores,
// after them on one); one that can answer "nobody" is believed alone.
TEST(PhotoAnalyzer, APersonMaskThatNeedsEvidenceIsKeptOnlyBesideAPerson) {
    auto people = std::make_shared<FakePersonSegmenter>();
    people->mask = leftPart(256, 256, 0.5);
    people->answersWithoutPeople = true;
    auto faces = std::make_shared<FakeFaceDetector>();
    faces->analysisWidth = 256;
    faces->firstPass = {{{0.1, 0.5, 0.2, 0.2}, std::nullopt}};
    auto bodies = std::make_shared<FakeBodyDetector>();
    bodies->found = {{{"nose", {{0.2, 0.6}, 0.9}}}};
    auto hands = std::make_shared<FakeHandDetector>();
    hands->whole = {{{"wrist", {{0.2, 0.3}, 0.9}}}};
    // Small faces only a later search finds: on one core the mask is asked for after those searches.
    auto tiledFace = std::make_shared<FakeFaceDetector>();
    tiledFace->analysisWidth = 256;
    tiledFace->tileRects = {{0.2, 0.2, 0.3, 0.3}};
    auto paddedFace = std::make_shared<FakeFaceDetector>();
    paddedFace->analysisWidth = 256;
    paddedFace->paddedPass = {{{0.3, 0.3, 0.2, 0.2}, std::nullopt}};
    struct Case {
        const char* name;
        Detectors detectors;
        bool kept;
    };
    const Case cases[] = {
        {"nobody seen", {.people = people}, false},
        {"a face", {.faces = faces, .people = people}, true},
        {"a body", {.bodies = bodies, .people = people}, true},
        {"a hand", {.hands = hands, .people = people}, true},
        {"a face on a tile", {.faces = tiledFace, .people = people}, true},
        {"a face in the padded picture", {.faces = paddedFace, .people = people}, true},
        {"a face searched for, none found", {.faces = std::make_shared<FakeFaceDetector>(), .people = people}, false},
    };
    for (const Case& c : cases) {
        const auto record = PhotoAnalyzer::analyze(grey(256, 256), false, c.detectors);
        EXPECT_EQ(bool(record->personMask), c.kept) << c.name;
        EXPECT_EQ(bool(record->personBottom), c.kept) << c.name;
        EXPECT_EQ(people->maskCalls.exchange(0), c.kept ? 1 : 0) << c.name;
    }
    people->answersWithoutPeople = false;
    EXPECT_TRUE(PhotoAnalyzer::analyze(grey(256, 256), false, Detectors{.people = people})->personMask);
}

TEST(PhotoAnalyzer, FacesBelongToTheInstanceCoveringMoreThanAFifth) {
    auto faces = std::make_shared<FakeFaceDetector>();
    faces->analysisWidth = 100;
    faces->firstPass = {{{0, 0, 0.5, 1}, std::nullopt}, {{0.5, 0, 0.5, 1}, std::nullopt}};
    auto people = std::make_shared<FakePersonSegmenter>();
    people->instances = {leftPart(100, 100, 0.1), leftPart(100, 100, 0.3)};  // means 0.2 and 0.6 in the left face
    const auto record = PhotoAnalyzer::analyze(grey(100, 100), false, Detectors{.faces = faces, .people = people});
    ASSERT_EQ(record->faces.size(), 2u);
    EXPECT_EQ(record->faces[0].instance, 1);
    EXPECT_FALSE(record->faces[1].instance);  // no instance reaches the right face

    people->instances = {leftPart(100, 100, 0.1)};  // exactly 0.2: no instance
    EXPECT_FALSE(
        PhotoAnalyzer::analyze(grey(100, 100), false, Detectors{.faces = faces, .people = people})->faces[0].instance);
}

TEST(PhotoAnalyzer, BodiesTallestFirstWithConfidentJoints) {
    auto bodies = std::make_shared<FakeBodyDetector>();
    bodies->found = {
        {{"neck", {{0.3, 0.6}, 0.9}}, {"leftAnkle", {{0.3, 0.4}, 0.9}}},
        {{"neck", {{0.6, 0.9}, 0.9}}, {"leftAnkle", {{0.6, 0.1}, 0.9}}, {"leftKnee", {{0.6, 0.3}, 0.25}}},
        {},
    };
    const auto record = PhotoAnalyzer::analyze(grey(200, 200), false, Detectors{.bodies = bodies});
    ASSERT_EQ(record->bodies.size(), 3u);
    EXPECT_EQ(record->bodies[0].at("neck"), (PointD{0.6, 0.9}));
    EXPECT_FALSE(record->bodies[0].count("leftKnee"));  // confidence exactly 0.25
    EXPECT_EQ(record->joints, record->bodies[0]);
    EXPECT_TRUE(record->bodies[2].empty());
}

TEST(PhotoAnalyzer, WristsWithoutAHandAreSearchedAgain) {
    auto bodies = std::make_shared<FakeBodyDetector>();
    bodies->found = {{{"leftWrist", {{0.5, 0.5}, 0.9}}, {"rightWrist", {{0.2, 0.5}, 0.9}}}};
    auto hands = std::make_shared<FakeHandDetector>();
    // One hand of the whole-picture pass has a finger point exactly 0.03 from the left wrist.
    hands->whole = {{{"wrist", {{0.53, 0.5}, 0.9}}, {"thumbCMC", {{0.56, 0.5}, 0.9}}}};
    hands->nearWrist = {{{"wrist", {{0.5, 0.5}, 0.9}}, {"indexMCP", {{0.5, 0.6}, 0.9}}}};
    const auto record = PhotoAnalyzer::analyze(grey(400, 400), false, Detectors{.bodies = bodies, .hands = hands});
    EXPECT_EQ(hands->wristSearches, 2);  // 0.03 away is not the same hand; the right wrist has none
    EXPECT_EQ(record->hands.size(), 3u);

    // A hand found near the left wrist counts as existing for the right one when it is close.
    bodies->found = {{{"leftWrist", {{0.5, 0.5}, 0.9}}, {"rightWrist", {{0.51, 0.5}, 0.9}}}};
    hands->whole = {};
    hands->wristSearches = 0;
    (void)PhotoAnalyzer::analyze(grey(400, 400), false, Detectors{.bodies = bodies, .hands = hands});
    EXPECT_EQ(hands->wristSearches, 1);
}

}  // namespace
}  // namespace velmora
