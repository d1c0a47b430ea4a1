#include "analysis/FaceIndex.h"
#include "analysis/ModelDetectors.h"
#include "analysis/OnnxNet.h"
#include "analysis/PhotoAnalysis.h"
#include "TestPhotos.h"

#include <gtest/gtest.h>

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

#define REQUIRE_PHOTO(name)                                                                                                \
    if (!std::filesystem::exists(test::testPhoto(name))) GTEST_SKIP() << name << " is missing: run scripts/install-deps to fetch it"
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
            EXPECT_GT(at(face.box.midX(), face.box.maxY() + face.box.height * 0.6), 128) << "below a face of sample" << i;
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
    EXPECT_LT(l.leftPupil[0].x, l.rightPupil[0].x);         // left as seen
    EXPECT_GT(l.leftPupil[0].y, l.outerLips[0].y);          // y grows upwards
    EXPECT_GT(l.outerLips[5].y, l.faceContour[10].y);       // lips above the chin
    EXPECT_GT(face.boundingBox.width, 0.12);                // a face of about a fifth of the picture
    EXPECT_LT(face.boundingBox.width, 0.35);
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

}  // namespace
}  // namespace velmora
