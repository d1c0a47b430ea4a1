/*
 * Checks the search for a guest's face in an album, from the decoding of pictures to the matching
 * of vectors. Pictures are decoded upright to four bytes a pixel, the detector's cells become
 * boxes and five points, the points align a crop, and a face ends as 128 numbers. Album faces are
 * stored as signed bytes in records appended one after another, and a selfie's float vector is
 * compared with them. The first tests use made-up numbers and generated pictures; those on the
 * fixture need installed models and test photos and are skipped without them.
 */
#include "../render/LoadingFixtures.h"
#include "TestEnvironment.h"
#include "TestPhotos.h"
#include "analysis/FaceIndex.h"
#include "analysis/OnnxNet.h"
#include "io/Jpeg.h"
#include "io/Png.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

// With a single component set, the product with a stored face depends on that component alone: the
// same position gives a full score, another one zero.
std::vector<float> unit(int hot, float value = 1) {
    std::vector<float> v(128, 0.0f);
    v[std::size_t(hot)] = value;
    return v;
}

std::vector<std::int8_t> faceWith(int hot, std::int8_t value) {
    std::vector<std::int8_t> f(128, 0);
    f[std::size_t(hot)] = value;
    return f;
}

// Values are scaled by 127: 0.5 gives 63.5 and rounds to 64, while 0.0039 gives 0.495 and rounds
// to 0. Clamping is symmetric, so −3 becomes −127 and not −128, and a NaN becomes 0.
TEST(FaceIndex, QuantisesHalvesAwayFromZeroAndClamps) {
    const std::vector<float> values{0.5f,    -0.5f, 1.0f,  -1.0f,
                                    0.0039f, 2.0f,  -3.0f, std::numeric_limits<float>::quiet_NaN()};
    EXPECT_EQ(FaceIndex::int8(values), (std::vector<std::int8_t>{64, -64, 127, -127, 0, 127, -127, 0}));
}

TEST(FaceIndex, RecordsCarryALittleEndianKeyAndTheFaceCount) {
    std::vector<std::uint8_t> index;
    auto block = faceWith(0, 5);
    const auto second = faceWith(1, -7);
    block.insert(block.end(), second.begin(), second.end());
    FaceIndex::appendRecord(index, 258, block);
    // A record is a four-byte key, a one-byte face count and 128 bytes for each face. The key 258
    // is 0x0102, hence the bytes 02 01 00 00.
    ASSERT_EQ(index.size(), 5u + 256u);
    EXPECT_EQ((std::vector<std::uint8_t>(index.begin(), index.begin() + 5)),
              (std::vector<std::uint8_t>{0x02, 0x01, 0x00, 0x00, 2}));
    EXPECT_EQ(index[5], 5);
    // Skips the header and the first face to reach component 1 of the second; −7 is stored as the
    // byte 249.
    EXPECT_EQ(index[5 + 128 + 1], std::uint8_t(-7));

    FaceIndex::appendRecord(index, 9, std::vector<std::int8_t>(127, 1));  // no whole face: no record
    EXPECT_EQ(index.size(), 261u);
}

TEST(FaceIndex, MatchesByThresholdBestFirstAndInIndexOrderOnTies) {
    std::vector<std::uint8_t> index;
    FaceIndex::appendRecord(index, 1, faceWith(0, 127));
    FaceIndex::appendRecord(index, 2, faceWith(1, 127));  // another person
    FaceIndex::appendRecord(index, 3, faceWith(0, 127));  // the same score as key 1
    auto twoFaces = faceWith(1, 127);
    const auto best = faceWith(0, 127);
    twoFaces.insert(twoFaces.end(), best.begin(), best.end());
    FaceIndex::appendRecord(index, 4, twoFaces);  // the record's best face counts
    index.insert(index.end(), {7, 0, 0, 0, 0});   // a record without faces never matches

    // Records 1, 3 and 4 score the same, so they keep their index order. Record 4 gets there by
    // its second face.
    EXPECT_EQ(FaceIndex::matches(unit(0), index), (std::vector<std::uint32_t>{1, 3, 4}));
    // The stored 127 stands for 1, so this selfie scores exactly the threshold, which still counts
    // as a match.
    EXPECT_EQ(FaceIndex::matches(unit(0, FaceIndex::threshold), index), (std::vector<std::uint32_t>{1, 3, 4}));
    EXPECT_TRUE(FaceIndex::matches(unit(0, FaceIndex::threshold - 0.001f), index).empty());
    EXPECT_TRUE(FaceIndex::matches(std::vector<float>(127, 1.0f), index).empty());  // too short a selfie
}

TEST(FaceIndex, ATruncatedIndexGivesTheMatchesOfItsCompleteRecords) {
    std::vector<std::uint8_t> index;
    FaceIndex::appendRecord(index, 1, faceWith(0, 100));
    FaceIndex::appendRecord(index, 2, faceWith(0, 120));
    // Each record takes 133 bytes, 266 in all. The cuts leave the second record one byte short,
    // with its header but no vector, and in the middle of its key.
    for (std::size_t cut : {index.size() - 1, index.size() - 128, std::size_t(133 + 3)}) {
        const std::vector<std::uint8_t> truncated(index.begin(), index.begin() + std::ptrdiff_t(cut));
        EXPECT_EQ(FaceIndex::matches(unit(0), truncated), (std::vector<std::uint32_t>{1})) << cut;
    }
    // This is the first record's count: 255 faces would need 32,640 bytes. The start of the next
    // record cannot be found either, so even the intact second one gives no match.
    index[4] = 255;  // a count that reaches far past the end
    EXPECT_TRUE(FaceIndex::matches(unit(0), index).empty());
}

TEST(FaceIndex, TilesTheDetectorFromAThousandPixels) {
    EXPECT_EQ(FaceIndex::passes(999, 600).size(), 1u);
    // The whole picture comes first, then four tiles of 55 % of each side, pushed into the
    // corners. They overlap by 200 × 100 pixels, so a face on the middle line can still lie whole
    // in one tile.
    const auto passes = FaceIndex::passes(2000, 1000);
    ASSERT_EQ(passes.size(), 5u);
    EXPECT_EQ(passes[0], (FaceIndex::Region{0, 0, 2000, 1000}));
    EXPECT_EQ(passes[1], (FaceIndex::Region{0, 0, 1100, 550}));
    EXPECT_EQ(passes[2], (FaceIndex::Region{900, 0, 1100, 550}));
    EXPECT_EQ(passes[3], (FaceIndex::Region{0, 450, 1100, 550}));
    EXPECT_EQ(passes[4], (FaceIndex::Region{900, 450, 1100, 550}));
}

// The plain form of the box average: each output pixel the integer mean of its box, boxes split
// as the average documents.
std::vector<std::uint8_t> plainBoxAverage(const std::vector<std::uint8_t>& rgbx, int w, int h, int ow, int oh) {
    // The end is at least one past the start, so no box is empty and the mean never divides by
    // zero. With 3 rows to 6 outputs, boxes 0 and 1 both cover row 0.
    const auto box = [](int side, int count, int i) {
        const int first = int(double(side) / count * i);
        return std::pair{first, std::max(std::min(side, int(double(side) / count * (i + 1))), first + 1)};
    };
    // The fourth byte stays 0, and the comparison below includes it: the 255 in the input must not
    // reach the result.
    std::vector<std::uint8_t> out(std::size_t(ow) * oh * 4, 0);
    for (int l = 0; l < oh; ++l)
        for (int c = 0; c < ow; ++c) {
            const auto [y0, y1] = box(h, oh, l);
            const auto [x0, x1] = box(w, ow, c);
            for (int k = 0; k < 3; ++k) {
                std::uint64_t sum = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) sum += rgbx[(std::size_t(y) * w + x) * 4 + k];
                // Integer division drops the fraction, so the average under test must truncate
                // too; rounding would differ by one.
                out[(std::size_t(l) * ow + c) * 4 + k] = std::uint8_t(sum / std::uint64_t((y1 - y0) * (x1 - x0)));
            }
        }
    return out;
}

TEST(FaceIndex, BoxAveragesEqualThePlainMeansOfEveryBoxWhateverTheRowOrder) {
    // Boxes of one to a dozen pixels, widths that leave one to three pixels past a run of four,
    // more outputs than pixels (boxes that share a row), extreme bytes and a fourth byte of 255.
    struct Shape {
        int width, height, outputWidth, outputHeight;
    };
    const Shape shapes[] = {{1, 1, 1, 1},       {7, 5, 1, 1},     {8, 8, 2, 2},   {13, 11, 3, 4},
                            {1536, 24, 192, 3}, {845, 9, 192, 2}, {37, 29, 5, 7}, {5, 3, 9, 6},
                            {100, 4, 100, 4},   {255, 17, 21, 2}, {64, 64, 1, 1}, {3, 200, 2, 33}};
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same bytes on
    // every run.
    std::uint32_t seed = 12345;
    for (const auto& [w, h, ow, oh] : shapes) {
        std::vector<std::uint8_t> rgbx(std::size_t(w) * h * 4);
        for (std::size_t i = 0; i < rgbx.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte picks 255, 0 or a value from the next byte, about a third each, so full
            // sums and abrupt changes both occur.
            const std::uint8_t value = (seed >> 24) % 3 == 0   ? 255
                                       : (seed >> 24) % 3 == 1 ? 0
                                                               : std::uint8_t(seed >> 16);
            rgbx[i] = i % 4 == 3 ? 255 : value;
        }
        const auto expected = plainBoxAverage(rgbx, w, h, ow, oh);
        for (const bool reversed : {false, true}) {
            FaceIndex::BoxAverage average(w, h, ow, oh);
            for (int k = 0; k < h; ++k) {
                // Rows carry their own number, so they may arrive bottom first and must still add
                // up to the same boxes.
                const int y = reversed ? h - 1 - k : k;
                average.addRow(y, rgbx.data() + std::size_t(y) * w * 4);
            }
            const auto got = average.result();
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                ASSERT_EQ(got[i], expected[i]) << w << "×" << h << " to " << ow << "×" << oh << " at byte " << i
                                               << (reversed ? ", rows bottom first" : "");
        }
    }
}

FaceIndex::Face faceAt(double score, RectD box) {
    FaceIndex::Face f;
    f.score = score;
    f.box = box;
    return f;
}

TEST(FaceIndex, KeepsTheStrongestOfOverlappingFaces) {
    // IoU of two 10 × 10 boxes shifted by d: (10 − d)·10 / (200 − (10 − d)·10); 0.3 at d = 10 × (1 − 6/13).
    const double atThreshold = 10.0 * (1 - 6.0 / 13.0);
    // The 0.7 box shares 90 of 110 units with the 0.9 box, an IoU of 0.82, and is dropped although
    // it is listed first. An overlap of 0.3 leaves both faces, and the survivors come out by
    // falling score.
    const auto kept =
        FaceIndex::keepStrongest({faceAt(0.7, {0, 0, 10, 10}), faceAt(0.9, {1, 0, 10, 10}),
                                  faceAt(0.8, {100, 0, 10, 10}), faceAt(0.65, {100 + atThreshold, 0, 10, 10})});
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].score, 0.9);
    EXPECT_EQ(kept[1].score, 0.8);
    EXPECT_EQ(kept[2].score, 0.65);
}

TEST(FaceIndex, AlignsTheTemplateOntoItselfAndRefusesCollapsedLandmarks) {
    const auto s = FaceIndex::similarity(FaceIndex::kTemplate);
    ASSERT_TRUE(s);
    // Mapping the template onto itself is the identity: a factor of 1, no turn and no shift.
    EXPECT_NEAR(s->a, 1, 1e-9);
    EXPECT_NEAR(s->b, 0, 1e-9);
    EXPECT_NEAR(s->tx, 0, 1e-9);
    EXPECT_NEAR(s->ty, 0, 1e-9);

    FaceIndex::Pixels pixels{200, 150, std::vector<std::uint8_t>(200 * 150 * 4)};
    // Neighbouring bytes differ, so a shifted crop or swapped colours would show in the
    // comparison.
    for (std::size_t i = 0; i < pixels.data.size(); ++i) pixels.data[i] = std::uint8_t(i * 7 % 251);
    const auto aligned = FaceIndex::align(pixels, FaceIndex::kTemplate);
    ASSERT_TRUE(aligned);
    // The crop holds three planes of 112 × 112, one for each colour, while the picture interleaves
    // four bytes a pixel in rows of 200. Under the identity, both indices address the same sample.
    for (const auto& [row, column] : {std::pair{0, 0}, {5, 17}, {111, 111}})
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR((*aligned)[std::size_t(k * 112 * 112 + row * 112 + column)],
                        pixels.data[std::size_t((row * 200 + column) * 4 + k)], 1e-3);

    // Five coinciding points have no extent to derive a scale from, and a NaN would spread through
    // the whole transform; both must give no result.
    const PointD p{10, 10}, nan{std::nan(""), 1};
    EXPECT_FALSE(FaceIndex::similarity({p, p, p, p, p}));
    EXPECT_FALSE(FaceIndex::similarity({nan, p, {20, 20}, {30, 10}, {5, 40}}));
    EXPECT_FALSE(FaceIndex::align(pixels, {p, p, p, p, p}));
}

TEST(FaceDetection, DecodesCellsAboveTheScoreIntoPictureCoordinatesAndSkipsUnsoundOnes) {
    // The grid has 48 × 48 = 2304 cells with 16 regressors each, of which the test fills twelve. A
    // logit of −10 is a score of about 0.00005, so untouched cells stay silent.
    std::vector<float> regressors(2304 * 16, 0.0f), logits(2304, -10.0f);
    const auto cell = [&](int row, int column, std::array<float, 12> values, float logit) {
        const int k = row * 48 + column;
        std::copy(values.begin(), values.end(), regressors.begin() + k * 16);
        logits[std::size_t(k)] = logit;
    };
    // Anchor of cell (row 2, column 3): (3.5 × 4, 2.5 × 4) = (14, 10) input pixels.
    cell(2, 3, {1, 2, 20, 24, -5, 0, 5, 0, 0, 4, 0, 10}, 3.0f);
    // The score is high enough here; the infinite width alone must get the cell dropped.
    cell(5, 5, {0, 0, std::numeric_limits<float>::infinity(), 10, 0, 0, 0, 0, 0, 0, 0, 0}, 3.0f);
    cell(6, 6, {0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f);  // score 0.5: too weak
    // Input pixels are divided by the scale 0.5 and then moved by the offset (100, 200).
    const auto faces = face_detection::decode(regressors, logits, 0.5, {100, 200});
    ASSERT_EQ(faces.size(), 1u);
    const auto& f = faces[0];
    EXPECT_NEAR(f.score, 1 / (1 + std::exp(-3.0)), 1e-6);
    // The box centre is the anchor plus the first two values, (14 + 1, 10 + 2) = (15, 12). Half
    // the width of 20 to the left is 5, which gives 5 / 0.5 + 100 = 110.
    EXPECT_NEAR(f.box.x, (15 - 10) / 0.5 + 100, 1e-9);
    EXPECT_NEAR(f.box.y, (12 - 12) / 0.5 + 200, 1e-9);
    EXPECT_NEAR(f.box.width, 40, 1e-9);
    EXPECT_NEAR(f.box.height, 48, 1e-9);
    // Points are offsets from the anchor, not from the box centre: 14 − 5 = 9.
    EXPECT_NEAR(f.points[0].x, 9 / 0.5 + 100, 1e-9);                  // eye on the left
    EXPECT_NEAR(f.points[1].x, 19 / 0.5 + 100, 1e-9);                 // eye on the right
    EXPECT_NEAR(f.points[3].x, (14 - 0.414 * 10) / 0.5 + 100, 1e-6);  // mouth corners either side of its centre
    EXPECT_NEAR(f.points[4].x, (14 + 0.414 * 10) / 0.5 + 100, 1e-6);
    EXPECT_NEAR(f.points[4].y, 20 / 0.5 + 200, 1e-9);
}

TEST(FaceIndex, DecodesAtMostTheLongestSideAskedFor) {
    RgbImage picture(800, 600);
    const auto jpeg = jpeg::encode(picture, 80);
    ASSERT_TRUE(jpeg);
    // The limit only reduces: 1280 leaves the 800 pixels as they are, while 400 below halves both
    // sides.
    const auto full = FaceIndex::decode(*jpeg, 1280);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 800);
    EXPECT_EQ(full->height, 600);
    EXPECT_EQ(full->data.size(), 800u * 600u * 4u);
    const auto small = FaceIndex::decode(*jpeg, 400);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 400);
    EXPECT_EQ(small->height, 300);
    // Bytes that are no picture give an empty result.
    EXPECT_FALSE(FaceIndex::decode(std::vector<std::uint8_t>{1, 2, 3}));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// A PNG of the picture carrying an EXIF orientation, as exiv2 writes one into a PNG.
void writeOrientedPng(const RgbImage& picture, int orientation, const std::filesystem::path& file) {
    test::writePng(picture, file);
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    // EXIF keeps the orientation as an unsigned 16-bit number, and exiv2 takes the stored type
    // from the type assigned.
    image->exifData()["Exif.Image.Orientation"] = std::uint16_t(orientation);
    image->writeMetadata();
}

#pragma GCC diagnostic pop

using Rgb = std::array<int, 3>;

// Rows follow each other without padding, four bytes a pixel; the fourth is left out.
Rgb pixelAt(const FaceIndex::Pixels& pixels, int x, int y) {
    const std::uint8_t* p = pixels.data.data() + (std::size_t(y) * pixels.width + x) * 4;
    return {p[0], p[1], p[2]};
}

TEST(FaceIndex, DecodesJpegsAndPngsUprightByTheirOrientation) {
    const auto folder = test::freshDirectory("face-index-orientation");
    const RgbImage picture = test::quadrantPicture(60, 40);
    constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    // The stored quadrants (red, green / blue, white) as they must come out: top left, top right,
    // bottom left, bottom right.
    const std::pair<int, std::array<Rgb, 4>> cases[] = {
        {1, {red, green, blue, white}}, {2, {green, red, white, blue}}, {3, {white, blue, green, red}},
        {4, {blue, white, red, green}}, {5, {red, blue, green, white}}, {6, {blue, red, white, green}},
        {7, {white, green, blue, red}}, {8, {green, white, red, blue}},
    };
    for (const char* format : {"jpg", "png"}) {
        for (const auto& [orientation, want] : cases) {
            SCOPED_TRACE(testing::Message() << format << ", orientation " << orientation);
            const auto file = folder / ("o" + std::to_string(orientation) + "." + format);
            if (std::string(format) == "jpg") test::writeJpeg(picture, orientation, file);
            else writeOrientedPng(picture, orientation, file);
            const auto pixels = FaceIndex::decode(test::bytesOf(file));
            ASSERT_TRUE(pixels);
            // Orientations 5 to 8 swap the axes, so the 60 × 40 picture comes out as 40 × 60.
            const bool turned = orientation >= 5;
            ASSERT_EQ(pixels->width, turned ? 40 : 60);
            ASSERT_EQ(pixels->height, turned ? 60 : 40);
            const int w = pixels->width, h = pixels->height;
            // Samples the middle of each quadrant, away from the edges where JPEG blurs the
            // colours; the tolerance of 8 covers the rest of its loss.
            const std::array<Rgb, 4> corners{pixelAt(*pixels, w / 4, h / 4), pixelAt(*pixels, 3 * w / 4, h / 4),
                                             pixelAt(*pixels, w / 4, 3 * h / 4),
                                             pixelAt(*pixels, 3 * w / 4, 3 * h / 4)};
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(corners[i][c], want[i][c], 8) << "corner " << i;
        }
    }
}

TEST(FaceIndex, DecodesSixteenBitPngsToTheirHighBytesAndOpaque) {
    png::Bitmap deep(2, 1, 4, 16);
    // Rounding would make 0x12FF 0x13; alpha 0 must not darken the colour, the detector sees it opaque.
    const std::array<std::uint16_t, 8> samples{0x12FF, 0x3480, 0x5601, 0x0000, 0xFFFF, 0x0000, 0x8000, 0x8000};
    // Two pixels of four 16-bit samples are 16 bytes, exactly the size of the array, so the copy
    // fills the bitmap and reads no further.
    std::memcpy(deep.data.data(), samples.data(), deep.data.size());
    const auto file = test::freshDirectory("face-index-png") / "deep.png";
    ASSERT_TRUE(png::writeFile(deep, file));
    const auto pixels = FaceIndex::decode(test::bytesOf(file));
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->data, (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 255, 0xFF, 0x00, 0x80, 255}));
}

// The installed models on real photographs --------------------------------------------------------

class FaceIndexOnPhotos : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests may use the photos and
        // the detector without checking again.
        if (!std::filesystem::exists(test::testPhoto("sample6.jpg")))
            GTEST_SKIP() << "the test photos are missing: run scripts/install-deps";
        detector = OnnxNet::installed(face_detection::kModelFile);
        if (!detector || !FaceIndex::shared().isAvailable())
            GTEST_SKIP() << "the face models are not installed: run scripts/install-deps";
    }
    // For the tests that call the detection steps directly; those that need vectors go through
    // FaceIndex::shared().
    std::shared_ptr<const OnnxNet> detector;
};

TEST_F(FaceIndexOnPhotos, FindsEveryFaceOfTheGroupPhotos) {
    // The counts add up to the 22 faces of the album searched further down.
    const std::array<std::size_t, 6> people{3, 3, 3, 4, 5, 4};
    for (int i = 1; i <= 6; ++i) {
        const auto pixels = FaceIndex::decode(test::bytesOf(test::testPhoto("sample" + std::to_string(i) + ".jpg")));
        ASSERT_TRUE(pixels);
        const auto faces = FaceIndex::faces(*pixels, *detector);
        EXPECT_EQ(faces.size(), people[std::size_t(i - 1)]) << "sample" << i;
        for (const auto& f : faces) {
            EXPECT_GT(f.box.width, 100) << "sample" << i;
            EXPECT_LT(f.points[0].x, f.points[1].x);  // eyes in image order
            // In decoded pictures y grows downwards, so the mouth has the larger value.
            EXPECT_LT(f.points[1].y, f.points[3].y);  // mouth below the eyes
        }
    }
}

// A face of a group photo cut out, mirrored and encoded: a selfie of somebody in the album.
std::vector<std::uint8_t> mirroredCrop(const FaceIndex::Pixels& pixels, const RectD& box) {
    // Twice the longer side of the box leaves the face about half the crop. The square must fit
    // into the picture: clamp needs a lower bound no greater than its upper one.
    const int side = int(std::max(box.width, box.height) * 2);
    const int x0 = std::clamp(int(box.midX()) - side / 2, 0, pixels.width - side);
    const int y0 = std::clamp(int(box.midY()) - side / 2, 0, pixels.height - side);
    RgbImage crop(side, side);
    // Writing to column side − 1 − x mirrors the crop, and three of the four source bytes go into
    // the RGB picture.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int k = 0; k < 3; ++k)
                crop.row(y)[(side - 1 - x) * 3 + k] =
                    pixels.data[(std::size_t(y0 + y) * pixels.width + std::size_t(x0 + x)) * 4 + std::size_t(k)];
    return *jpeg::encode(crop, 92);
}

TEST_F(FaceIndexOnPhotos, AMirroredSelfieFindsItsPhotoAndAStrangerFindsNone) {
    std::vector<std::uint8_t> index;
    // The number of the photo serves as its key, so a match can be traced back to its file.
    for (std::uint32_t i = 1; i <= 6; ++i) {
        const auto block =
            FaceIndex::shared().vectors(test::bytesOf(test::testPhoto("sample" + std::to_string(i) + ".jpg")));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->size() % 128, 0u);
        FaceIndex::appendRecord(index, i, *block);
    }
    const auto pixels = FaceIndex::decode(test::bytesOf(test::testPhoto("sample3.jpg")));
    ASSERT_TRUE(pixels);
    const auto faces = FaceIndex::faces(*pixels, *detector);
    ASSERT_FALSE(faces.empty());
    // The second face detected in sample3, which has three, sent through the same JPEG decoding as
    // an uploaded file.
    const auto selfie = FaceIndex::shared().selfie(mirroredCrop(*pixels, faces[1].box));
    ASSERT_TRUE(selfie);
    ASSERT_EQ(selfie->size(), 128u);
    double norm = 0;
    for (float v : *selfie) norm += double(v) * v;
    // The vector has unit length, so its product with a stored face measures direction only and
    // one threshold fits all pictures.
    EXPECT_NEAR(norm, 1, 1e-4);
    const auto found = FaceIndex::matches(*selfie, index);
    ASSERT_FALSE(found.empty());
    // Only the best match is fixed: the selfie's own photo must come first, and further photos may
    // follow.
    EXPECT_EQ(found.front(), 3u);

    // Strangers to the album: neither matches any of its 22 faces.
    for (const char* stranger : {"astronaut.png", "grace_hopper.jpg"}) {
        const auto vector = FaceIndex::shared().selfie(test::bytesOf(test::testPhoto(stranger)));
        // Without this, a stranger whose face was not found could not be told from one who matches
        // nobody.
        ASSERT_TRUE(vector) << stranger;
        EXPECT_TRUE(FaceIndex::matches(*vector, index).empty()) << stranger;
        const auto block = FaceIndex::shared().vectors(test::bytesOf(test::testPhoto(stranger)));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->size(), 128u) << stranger;  // one face
    }
}

TEST_F(FaceIndexOnPhotos, TheTwoPortraitsDoNotMatchEachOther) {
    // Tried both ways round because the sides are not alike: the album's vector is rounded to
    // bytes, the guest's stays in floats.
    for (const auto& [album, guest] :
         {std::pair{"astronaut.png", "grace_hopper.jpg"}, {"grace_hopper.jpg", "astronaut.png"}}) {
        std::vector<std::uint8_t> index;
        const auto block = FaceIndex::shared().vectors(test::bytesOf(test::testPhoto(album)));
        ASSERT_TRUE(block);
        FaceIndex::appendRecord(index, 1, *block);
        const auto selfie = FaceIndex::shared().selfie(test::bytesOf(test::testPhoto(guest)));
        ASSERT_TRUE(selfie);
        EXPECT_TRUE(FaceIndex::matches(*selfie, index).empty()) << guest << " against " << album;
    }
}

TEST_F(FaceIndexOnPhotos, FindsCloseUpsThatFillHalfThePicture) {
    const auto pixels = FaceIndex::decode(test::bytesOf(test::testPhoto("sample2.jpg")));
    ASSERT_TRUE(pixels);
    for (const auto& face : FaceIndex::faces(*pixels, *detector)) {
        // A square twice the face's side: the detector alone misses the third face of this photo.
        const int side = int(std::max(face.box.width, face.box.height) * 2);
        const int x0 = std::clamp(int(face.box.midX()) - side / 2, 0, pixels->width - side);
        const int y0 = std::clamp(int(face.box.midY()) - side / 2, 0, pixels->height - side);
        // The pixels are copied unscaled and without a JPEG round trip, so the test concerns the
        // detection alone.
        FaceIndex::Pixels closeUp{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
        for (int y = 0; y < side; ++y)
            std::copy_n(pixels->data.data() + (std::size_t(y0 + y) * pixels->width + std::size_t(x0)) * 4,
                        std::size_t(side) * 4, closeUp.data.data() + std::size_t(y) * side * 4);
        // An expectation rather than an assertion, so a miss is reported with its position and the
        // remaining faces are still tried.
        EXPECT_TRUE(FaceIndex::largestFace(closeUp, *detector)) << "the face at " << face.box.x << ", " << face.box.y;
    }
}

}  // namespace
}  // namespace velmora
