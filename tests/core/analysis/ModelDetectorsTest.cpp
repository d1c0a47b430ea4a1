#include "TestPhotos.h"
#include "analysis/FaceIndex.h"
#include "analysis/LazyOnnxNet.h"
#include "analysis/ModelDetectors.h"
#include "analysis/OnnxNet.h"
#include "analysis/PhotoAnalysis.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <typeinfo>

namespace velmora {
namespace {

std::optional<Bitmap8> photo(const std::string& name) {
    const auto pixels = FaceIndex::decode(test::bytesOf(test::testPhoto(name)));
    if (!pixels) return std::nullopt;
    Bitmap8 picture(pixels->width, pixels->height, 4);
    picture.data = pixels->data;
    return picture;
}

bool contains(const RectD& r, PointD p) { return p.x >= r.x && p.x <= r.maxX() && p.y >= r.y && p.y <= r.maxY(); }

#define REQUIRE_PHOTO(name)                              \
    if (!std::filesystem::exists(test::testPhoto(name))) \
    GTEST_SKIP() << name << " is missing: run scripts/install-deps to fetch it"
#define REQUIRE_MODEL(loaded, file) \
    if (!(loaded)) GTEST_SKIP() << (file) << " is not installed: run scripts/install-deps"

TEST(ModelDetectors, ThePersonMaskCoversThePeopleOfTheGroupPhotos) {
    REQUIRE_PHOTO("sample6.jpg");
    const auto segmenter = SegmentationPersonSegmenter::load();
    const auto detector = OnnxNet::installed(face_detection::kModelFile);
    REQUIRE_MODEL(segmenter && detector, SegmentationPersonSegmenter::kModelFile);
    for (int i = 1; i <= 6; ++i) {
        const auto picture = photo("sample" + std::to_string(i) + ".jpg");
        ASSERT_TRUE(picture);
        const auto mask = segmenter->personMask(*picture);
        ASSERT_TRUE(mask);
        const auto at = [&](double x, double y) {  // picture pixels, y down
            const int mx = std::clamp(int(x / picture->width * mask->width), 0, mask->width - 1);
            const int my = std::clamp(int(y / picture->height * mask->height), 0, mask->height - 1);
            return mask->data[std::size_t(my) * mask->width + std::size_t(mx)];
        };
        const FaceIndex::Pixels pixels{picture->width, picture->height, picture->data};
        for (const auto& face : FaceIndex::faces(pixels, *detector)) {
            EXPECT_GT(at(face.box.midX(), face.box.midY()), 128) << "face of sample" << i;
            EXPECT_GT(at(face.box.midX(), face.box.maxY() + face.box.height * 0.6), 128)
                << "below a face of sample" << i;
        }
        double covered = 0;
        for (std::uint8_t v : mask->data) covered += v / 255.0;
        covered /= double(mask->data.size());
        EXPECT_GT(covered, 0.2) << "sample" << i;
        EXPECT_LT(covered, 0.95) << "sample" << i;
    }
}

TEST(ModelDetectors, TheFaceMeshPlacesTheFeaturesOfARealFace) {
    REQUIRE_PHOTO("astronaut.png");
    const auto detector = MeshFaceDetector::load();
    REQUIRE_MODEL(detector, MeshFaceDetector::kMeshFile);
    const auto picture = photo("astronaut.png");
    ASSERT_TRUE(picture);
    const auto faces = detector->faceLandmarks(*picture);
    ASSERT_EQ(faces.size(), 1u);
    const auto& face = faces[0];
    ASSERT_TRUE(face.landmarks);
    const auto& l = *face.landmarks;
    ASSERT_EQ(l.faceContour.size(), 21u);
    const auto normalised = [&](PointD p) { return PointD{p.x / picture->width, p.y / picture->height}; };
    for (const auto* region : {&l.leftEye, &l.rightEye, &l.outerLips, &l.noseCrest})
        for (const PointD& p : *region) EXPECT_TRUE(contains(face.boundingBox, normalised(p)));
    EXPECT_LT(l.leftPupil[0].x, l.rightPupil[0].x);    // left as seen
    EXPECT_GT(l.leftPupil[0].y, l.outerLips[0].y);     // y grows upwards
    EXPECT_GT(l.outerLips[5].y, l.faceContour[10].y);  // lips above the chin
    EXPECT_GT(face.boundingBox.width, 0.12);           // a face of about a fifth of the picture
    EXPECT_LT(face.boundingBox.width, 0.35);
}

// A picture handed over row by row, in any order, is averaged down for the detector as it comes:
// the same boxes as of the whole picture, for photos of every shape and one smaller than the
// detector's input.
TEST(ModelDetectors, FaceBoxesOfAPictureMadeRowByRowAreThoseOfTheWholePicture) {
    REQUIRE_PHOTO("sample6.jpg");
    const auto detector = MeshFaceDetector::load();
    REQUIRE_MODEL(detector, face_detection::kModelFile);
    std::vector<Bitmap8> pictures;
    for (const char* name : {"sample4.jpg", "sample6.jpg", "astronaut.png"}) pictures.push_back(*photo(name));
    Bitmap8 small(120, 90, 4);  // the astronaut's face, enlarged for the detector
    for (int y = 0; y < small.height; ++y) std::copy_n(pictures[2].row(60 + y) + 4 * 180, 4 * 120, small.row(y));
    pictures.push_back(small);
    for (const Bitmap8& picture : pictures) {
        SCOPED_TRACE(testing::Message() << picture.width << " × " << picture.height);
        const RowsOfPicture rows{picture.width, picture.height, [&](const auto& sink) {
                                     for (int y = picture.height - 1; y >= 0; --y) sink(y, picture.row(y));
                                 }};
        const auto whole = detector->faceRectangles(picture);
        EXPECT_EQ(detector->faceRectangles(rows), whole);
        if (picture.width > 1000) {
            EXPECT_FALSE(whole.empty());
        }
    }
}

// Faces with landmarks of a picture handed over row by row, in any order: those of the whole
// picture, whether it holds a face or not.
TEST(ModelDetectors, FacesOfAPictureMadeRowByRowAreThoseOfTheWholePicture) {
    REQUIRE_PHOTO("astronaut.png");
    const auto detector = MeshFaceDetector::load();
    REQUIRE_MODEL(detector, MeshFaceDetector::kMeshFile);
    for (const char* name : {"astronaut.png", "sample4.jpg", "sample6.jpg"}) {
        SCOPED_TRACE(name);
        const auto picture = photo(name);
        ASSERT_TRUE(picture);
        const RowsOfPicture rows{picture->width, picture->height, [&](const auto& sink) {
                                     for (int y = picture->height - 1; y >= 0; --y) sink(y, picture->row(y));
                                 }};
        const auto whole = detector->faceLandmarks(*picture);
        const auto made = detector->faceLandmarks(rows);
        ASSERT_EQ(made.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(made[i].boundingBox, whole[i].boundingBox);
            ASSERT_EQ(bool(made[i].landmarks), bool(whole[i].landmarks));
            if (whole[i].landmarks) {
                EXPECT_EQ(made[i].landmarks->faceContour, whole[i].landmarks->faceContour);
                EXPECT_EQ(made[i].landmarks->outerLips, whole[i].landmarks->outerLips);
            }
        }
        if (std::string(name) == "astronaut.png") {
            EXPECT_EQ(whole.size(), 1u);
        }
    }
}

// Runs from many threads at once spread over a model's copies, each run on one copy alone: every
// answer is the answer of a single copy.
TEST(ModelDetectors, AModelOfSeveralCopiesAnswersManyThreadsAsOneCopyDoes) {
    REQUIRE_PHOTO("sample4.jpg");
    const auto one = OnnxNet::installed(face_detection::kModelFile);
    const auto three = OnnxNet::installed(face_detection::kModelFile, 3);
    REQUIRE_MODEL(one && three, face_detection::kModelFile);
    const auto picture = photo("sample4.jpg");
    ASSERT_TRUE(picture);
    const FaceIndex::PixelsView pixels{picture->width, picture->height, picture->data};
    const auto regions = FaceIndex::passes(picture->width, picture->height);
    std::vector<std::vector<DetectedFace>> want;
    for (const auto& region : regions) want.push_back(FaceIndex::detect(pixels, region, *one));
    std::vector<std::future<bool>> runs;
    for (int t = 0; t < 8; ++t)
        runs.push_back(std::async(std::launch::async, [&, t] {
            bool same = true;
            for (int i = 0; i < 6; ++i) {
                const std::size_t r = std::size_t(t + i) % regions.size();
                const auto got = FaceIndex::detect(pixels, regions[r], *three);
                same = same && got.size() == want[r].size();
                for (std::size_t f = 0; same && f < got.size(); ++f)
                    same = got[f].box == want[r][f].box && got[f].score == want[r][f].score;
            }
            return same;
        }));
    for (auto& run : runs) EXPECT_TRUE(run.get());
}

// CPU time of the calling thread and of the whole process, in seconds.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A model that spreads its runs over every core keeps a run to its caller's thread when that thread
// runs at a background queue's lowered priority: OpenCV's workers run at full priority and would
// carry the background work past the deliveries it is to yield to.
TEST(ModelDetectors, ARunFromABackgroundThreadKeepsToThatThread) {
    REQUIRE_PHOTO("sample4.jpg");
    const auto net = OnnxNet::installed(face_detection::kModelFile);
    REQUIRE_MODEL(net, face_detection::kModelFile);
    const auto picture = photo("sample4.jpg");
    ASSERT_TRUE(picture);
    const FaceIndex::PixelsView pixels{picture->width, picture->height, picture->data};
    const auto regions = FaceIndex::passes(picture->width, picture->height);
    (void)FaceIndex::detect(pixels, regions.front(), *net);  // the net's first run sets it up
    auto shares = std::async(std::launch::async, [&] {
        (void)setpriority(PRIO_PROCESS, id_t(gettid()), getpriority(PRIO_PROCESS, id_t(gettid())) + 10);
        const double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < 4; ++i)
            for (const auto& region : regions) (void)FaceIndex::detect(pixels, region, *net);
        return std::pair{cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread, cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process};
    });
    const auto [onCaller, inAll] = shares.get();
    ASSERT_GT(inAll, 0.0);
    EXPECT_GT(onCaller / inAll, 0.8) << onCaller << " s of " << inAll << " s of CPU on the calling thread";
}

// The analysis makes its pose and hand requests beside its face searches: spread over every core
// as well, a run cost two to three times the CPU for little sooner an end.
TEST(ModelDetectors, PoseAndHandRequestsRunOnTheCallersThread) {
    REQUIRE_PHOTO("sample4.jpg");
    const auto bodies = ModelBodyPoseDetector::load();
    const auto hands = ModelHandPoseDetector::load();
    REQUIRE_MODEL(bodies && hands, ModelBodyPoseDetector::kModelFile);
    const auto picture = photo("sample4.jpg");
    ASSERT_TRUE(picture);
    const struct {
        std::function<void()> request;
        const char* what;
    } cases[] = {
        {[&] { (void)bodies->bodies(*picture); }, "pose"},
        {[&] { (void)hands->hands(*picture, 6); }, "hands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.request();  // the first run sets the net up
        const double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < 3; ++i) c.request();
        const double onCaller = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread;
        const double inAll = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
        ASSERT_GT(inAll, 0.0);
        EXPECT_GT(onCaller / inAll, 0.8) << onCaller << " s of " << inAll << " s of CPU on the calling thread";
    }
}

// A run reads the net's own output blobs: which ones it keeps depends on the outputs asked for,
// and an output must not change with them, nor with the runs before.
TEST(ModelDetectors, AnOutputIsTheSameWhicheverOutputsARunAsksFor) {
    REQUIRE_PHOTO("sample4.jpg");
    const auto net = OnnxNet::installed(face_detection::kModelFile, 1, OnnxNet::Threads::Caller);
    REQUIRE_MODEL(net, face_detection::kModelFile);
    const auto picture = photo("sample4.jpg");
    ASSERT_TRUE(picture);
    const PictureRegion region{picture->data.data(),
                               picture->width,
                               picture->height,
                               picture->width * 4,
                               {0, 0, double(picture->width), double(picture->height)}};
    const auto input = tensorFromPicture(region, 192, 192, 2 / 255.0f, -1);
    const std::array<int, 4> shape{1, 3, 192, 192};
    const std::vector<std::string> both{"reshaped_regressor_face_4", "reshaped_classifier_face_4"};
    const auto want = net->run(input, shape, both);
    ASSERT_TRUE(want);
    const auto logits = net->run(input, shape, {both[1]});
    ASSERT_TRUE(logits);
    EXPECT_EQ((*logits)[0].values, (*want)[1].values);
    const auto again = net->run(input, shape, both);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[0].values, (*want)[0].values);
    EXPECT_EQ((*again)[1].values, (*want)[1].values);
    EXPECT_EQ((*again)[0].shape, (std::vector<int>{1, 2304, 16}));
    EXPECT_FALSE(net->run(std::span(input).first(input.size() - 1), shape, both)) << "a short input";
}

// Threads that ask at once for a model read at its first request all get the one model read.
TEST(ModelDetectors, AModelReadAtItsFirstRequestIsReadOnce) {
    EXPECT_FALSE(LazyOnnxNet::installed("no_such_model.onnx"));
    const auto lazy = LazyOnnxNet::installed(face_detection::kModelFile);
    REQUIRE_MODEL(lazy, face_detection::kModelFile);
    std::vector<std::future<const OnnxNet*>> asks;
    for (int t = 0; t < 6; ++t) asks.push_back(std::async(std::launch::async, [&] { return lazy->get(); }));
    const OnnxNet* first = lazy->get();
    ASSERT_TRUE(first);
    for (auto& ask : asks) EXPECT_EQ(ask.get(), first);

    const auto notAModel = std::filesystem::temp_directory_path() / "velmora-not-a-model.onnx";
    std::ofstream(notAModel) << "not a model";
    const LazyOnnxNet broken(notAModel, 1, OnnxNet::Threads::Caller);
    EXPECT_FALSE(broken.get());
    EXPECT_FALSE(broken.get()) << "asked again, still none";
    std::filesystem::remove(notAModel);
}

TEST(ModelDetectors, ThePoseModelFindsTheShouldersBelowTheFace) {
    REQUIRE_PHOTO("astronaut.png");
    const auto detector = ModelBodyPoseDetector::load();
    REQUIRE_MODEL(detector, ModelBodyPoseDetector::kModelFile);
    const auto picture = photo("astronaut.png");
    ASSERT_TRUE(picture);
    const auto bodies = detector->bodies(*picture);
    ASSERT_EQ(bodies.size(), 1u);
    const auto& body = bodies[0];
    const auto& nose = body.at(joint::kNose);
    const auto& left = body.at(joint::kLeftShoulder);
    const auto& right = body.at(joint::kRightShoulder);
    EXPECT_GT(nose.confidence, 0.5);
    EXPECT_GT(left.confidence, 0.5);
    EXPECT_GT(right.confidence, 0.5);
    EXPECT_GT(left.location.x, right.location.x);  // the person's left is on the image's right
    EXPECT_LT(left.location.y, nose.location.y);
    EXPECT_LT(right.location.y, nose.location.y);
    EXPECT_TRUE(contains({0.3, 0.6, 0.3, 0.3}, nose.location));  // her face, in the upper middle
}

TEST(ModelDetectors, NoHandOnAnEmptyPicture) {
    const auto detector = ModelHandPoseDetector::load();
    REQUIRE_MODEL(detector, ModelHandPoseDetector::kModelFile);
    Bitmap8 grey(224, 224, 4);
    std::fill(grey.data.begin(), grey.data.end(), std::uint8_t(128));
    EXPECT_TRUE(detector->hands(grey, 2).empty());
    EXPECT_TRUE(detector->hands(Bitmap8(10, 10, 1), 2).empty());
}

TEST(ModelDetectors, TheInstalledDetectorsUseTheModelsThatArePresent) {
    const auto& installed = Detectors::installed();
    EXPECT_EQ(installed.people != nullptr, SegmentationPersonSegmenter::load() != nullptr);
    EXPECT_EQ(installed.bodies != nullptr, ModelBodyPoseDetector::load() != nullptr);
    EXPECT_EQ(installed.hands != nullptr, ModelHandPoseDetector::load() != nullptr);
    if (MeshFaceDetector::load()) {
        EXPECT_TRUE(dynamic_cast<const MeshFaceDetector*>(installed.faces.get()));
    }
}

// Loaded anew, a depth's detectors are the installed ones' kinds, held by the caller alone: dropping
// them frees their models, which a cached copy would keep.
TEST(ModelDetectors, DetectorsLoadedAnewAreTheCallersAlone) {
    const Detectors& installed = Detectors::installed();
    const struct {
        AnalysisDepth depth;
        bool faces, people;
        const char* why;
    } cases[] = {
        {AnalysisDepth::Picture, false, false, "the picture alone runs no detector"},
        {AnalysisDepth::Faces, true, false, "faces need the face detector alone"},
        {AnalysisDepth::People, true, true, "people need every model installed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Detectors anew = Detectors::loadedAnew(c.depth);
        const auto expectOwn = [](const auto& loaded, const auto& shared, bool wanted) {
            EXPECT_EQ(loaded != nullptr, wanted && shared != nullptr);
            if (!loaded || !shared) return;
            EXPECT_NE(loaded.get(), shared.get());
            EXPECT_EQ(loaded.use_count(), 1);
            EXPECT_EQ(typeid(*loaded), typeid(*shared));
        };
        expectOwn(anew.faces, installed.faces, c.faces);
        expectOwn(anew.bodies, installed.bodies, c.people);
        expectOwn(anew.hands, installed.hands, c.people);
        expectOwn(anew.people, installed.people, c.people);
    }
}

}  // namespace
}  // namespace velmora
