/*
 * Exercises the picture codecs and the helpers around them on small synthetic pictures, without
 * fixture files. Pictures are built in memory, passed through an encoder, a scaler or a rotation,
 * and compared with a result worked out by hand or with what TurboJPEG itself gives for the same
 * bytes. The remaining tests cover the cleanup after interrupted writes and the rules for which
 * extensions count as raw. Tests that need files write them to a directory of their own.
 */
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PhotoFileKinds.h"
#include "io/Png.h"
#include "io/RawFile.h"
#include "io/Resample.h"
#include "util/FileIO.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

RgbImage solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    RgbImage image(width, height);
    // Steps over the whole buffer in threes, which relies on the rows being packed without
    // padding.
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
    }
    return image;
}

// A 3 x 2 picture whose pixels are numbered 0..5 in their red channel, row by row.
RgbImage numbered() {
    RgbImage image(3, 2);
    for (int i = 0; i < 6; ++i) image.pixels[std::size_t(i) * 3] = std::uint8_t(i);
    return image;
}

// Flattens the red channel into the displayed order, the inverse of the numbering above. The shape
// is lost in doing so: a 3 x 2 and a 2 x 3 picture can give the same list, so a caller has to
// check the width separately.
std::vector<int> numbers(const RgbImage& image) {
    std::vector<int> out;
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) out.push_back(image.pixels[i]);
    return out;
}

TEST(Orientation, TurnsEveryExifCaseUpright) {
    // Stored:  0 1 2     Each row: the picture as displayed, read row by row.
    //          3 4 5
    const struct {
        int orientation;
        int width;
        std::vector<int> want;
    } cases[] = {
        {1, 3, {0, 1, 2, 3, 4, 5}}, {2, 3, {2, 1, 0, 5, 4, 3}},  // mirrored
        {3, 3, {5, 4, 3, 2, 1, 0}},                              // half turn
        {4, 3, {3, 4, 5, 0, 1, 2}},                              // mirrored vertically
        {5, 2, {0, 3, 1, 4, 2, 5}},                              // transposed
        {6, 2, {3, 0, 4, 1, 5, 2}},                              // quarter turn clockwise
        {7, 2, {5, 2, 4, 1, 3, 0}},                              // transverse
        {8, 2, {2, 5, 1, 4, 0, 3}},                              // quarter turn counter-clockwise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Take orientation 6: the stored left column, read from the bottom up, becomes the first
        // row, 3 0, followed by 4 1 and 5 2. The 3 x 2 picture comes out 2 wide and 3 high.
        const RgbImage upright = oriented(numbered(), c.orientation);
        EXPECT_EQ(upright.width, c.width);
        EXPECT_EQ(numbers(upright), c.want);
    }
    EXPECT_EQ(oriented(numbered(), 9), numbered()) << "out of range leaves the picture";
}

TEST(Resample, FitsTheLongerSideAndKeepsColour) {
    const RgbImage big = solid(1600, 900, 200, 100, 50);
    const RgbImage small = fitWithin(big, 480);
    EXPECT_EQ(small.width, 480);
    // 900 × 480 / 1600 = 270, so the aspect ratio is kept exactly and the flat picture below can
    // be compared whole.
    EXPECT_EQ(small.height, 270);
    EXPECT_EQ(small, solid(480, 270, 200, 100, 50)) << "area averaging keeps a flat colour exact";
    EXPECT_EQ(fitWithin(solid(100, 50, 1, 2, 3), 480), solid(100, 50, 1, 2, 3)) << "never enlarged";
    // 7 × 10 / 1000 is 0.07, which would round to a width of zero without a lower bound of one.
    const RgbImage odd = fitWithin(solid(7, 1000, 9, 9, 9), 10);
    EXPECT_EQ(odd.height, 10);
    EXPECT_EQ(odd.width, 1) << "a thin picture keeps at least one pixel";
}

TEST(Jpeg, DecodesAtTheSmallestScaleThatIsLargeEnough) {
    const auto file = test::freshDirectory("jpeg") / "p.jpg";
    ASSERT_TRUE(jpeg::writeFile(solid(1600, 1200, 30, 160, 90), file, 90));
    // The decoder can scale by eighths, and the longer side decides. For 480, 2/8 gives 400, which
    // is too small, so 3/8 and a width of 600 is chosen. 800 and 200 are met exactly by 4/8 and
    // 1/8. Zero asks for full size, and 5000 gets full size too, as a decode never enlarges.
    const struct {
        int atLeast;
        int width;
    } cases[] = {{0, 1600}, {480, 600}, {800, 800}, {200, 200}, {5000, 1600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atLeast);
        const auto image = jpeg::decodeFile(file, c.atLeast);
        ASSERT_TRUE(image) << image.error().message;
        EXPECT_EQ(image->width, c.width);
        // The middle pixel, well away from the edges; the tolerance of 3 allows for the loss of
        // JPEG coding.
        const std::uint8_t* p = image->row(image->height / 2) + image->width / 2 * 3;
        EXPECT_NEAR(p[1], 160, 3) << "the picture survives the round trip";
    }
    EXPECT_FALSE(jpeg::decode(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(jpeg::encode(RgbImage{}, 80));
}

// A fine colour texture: the slowest case for chroma subsampling and IDCT rounding alike.
RgbImage texture(int width, int height) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.row(y) + x * 3;
            p[0] = std::uint8_t((x * 37 + y * 11) % 256), p[1] = std::uint8_t((x * 5 + y * 23) % 256),
            p[2] = std::uint8_t((x * y) % 256);
        }
    return image;
}

TEST(Jpeg, FullSizeDecodesUseTheAccurateIdct) {
    const auto bytes = jpeg::encode(texture(96, 64), 85);
    ASSERT_TRUE(bytes);
    // Decodes the same bytes directly through TurboJPEG with the given IDCT flag. A pitch of 0
    // means tightly packed rows, matching the buffer of 96 × 64 × 3 bytes. The check inside is an
    // EXPECT because an ASSERT returns without a value, which a lambda with a result cannot do.
    const auto reference = [&](int flags) {
        const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
        PictureBytes out(96 * 64 * 3);
        EXPECT_EQ(tjDecompress2(handle.get(), bytes->data(), (unsigned long)bytes->size(), out.data(), 96, 0, 64,
                                TJPF_RGB, flags),
                  0);
        return out;
    };
    // If both transforms gave equal pixels, the comparison below would pass whichever one the
    // decoder used.
    ASSERT_NE(reference(TJFLAG_ACCURATEDCT), reference(TJFLAG_FASTDCT)) << "the fixture must tell the two apart";
    EXPECT_EQ(jpeg::decode(*bytes)->pixels, reference(TJFLAG_ACCURATEDCT));
}

TEST(Jpeg, HighQualityKeepsFullChromaResolution) {
    // 90 and 89 sit on either side of the switch from full to halved chroma; 100 and 50 check that
    // it holds further out.
    for (const int quality : {100, 90, 89, 50}) {
        SCOPED_TRACE(quality);
        const auto bytes = jpeg::encode(texture(32, 32), quality);
        ASSERT_TRUE(bytes);
        const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
        int width = 0, height = 0, sampling = -1, colourspace = 0;
        ASSERT_EQ(tjDecompressHeader3(handle.get(), bytes->data(), (unsigned long)bytes->size(), &width, &height,
                                      &sampling, &colourspace),
                  0);
        EXPECT_EQ(sampling, quality >= 90 ? TJSAMP_444 : TJSAMP_420);
    }
}

TEST(Png, DecodesBytesInMemoryAsTheirFileAndRefusesThemCutShort) {
    png::Bitmap bitmap(5, 3, 4, 16);
    // 37 is odd, so the values do not repeat within 256 entries and a misplaced sample shows.
    for (std::size_t i = 0; i < bitmap.data.size(); ++i) bitmap.data[i] = std::uint8_t(i * 37);
    const auto file = test::freshDirectory("png-memory") / "p.png";
    ASSERT_TRUE(png::writeFile(bitmap, file));
    const std::string text = files::read(file).value_or("");
    // Converting char to an unsigned byte wraps modulo 256, so bytes above 127 survive even where
    // char is signed.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const auto fromFile = png::decodeFile(file);
    const auto fromMemory = png::decode(bytes);
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory) << fromMemory.error().message;
    EXPECT_EQ(fromMemory->width, 5);
    EXPECT_EQ(fromMemory->bitsPerSample, 16);
    EXPECT_EQ(fromMemory->data, fromFile->data);
    EXPECT_EQ(fromMemory->alpha, fromFile->alpha);
    // The cuts fall at different depths: nothing at all, the 8-byte signature alone, just past the
    // header chunk that ends at byte 33, halfway, and inside the checksum of the closing chunk.
    for (const std::size_t length :
         {std::size_t(0), std::size_t(8), std::size_t(40), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(png::decode(std::span(bytes.data(), length)));
    }
}

TEST(FileIO, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    const auto folder = test::freshDirectory("leftovers");
    const auto file = folder / "data.txt";
    ASSERT_TRUE(files::writeAtomically(file, "kept"));
    // Just the first of these is a leftover of data.txt: a leading dot, the full file name, then a
    // six-character suffix. The others each miss one part: the suffix is too short, the file name
    // is another's, or the dot is absent.
    for (const char* name : {".data.txt.Ab3xYz", ".data.txt.old", ".other.txt.Ab3xYz", "data.txt.Ab3xYz"})
        ASSERT_TRUE(files::writeAtomically(folder / name, "x"));
    files::removeWriteLeftovers(file);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".data.txt.old", ".other.txt.Ab3xYz", "data.txt", "data.txt.Ab3xYz"}));
    EXPECT_EQ(*files::read(file), "kept");
}

TEST(RawFile, KnowsRawExtensionsInAnyCase) {
    EXPECT_TRUE(isRawExtension("CR3"));
    EXPECT_TRUE(isRawExtension(".nef"));
    EXPECT_TRUE(isRawFile("/a/b/IMG_1.Dng"));
    EXPECT_FALSE(isRawFile("/a/b/IMG_1.jpg"));
    // A file called "raw" has no extension, so its name alone must not make it a raw file.
    EXPECT_FALSE(isRawFile("/a/b/raw"));
    // A path that cannot be opened gives an empty result, even though its extension is a raw one.
    EXPECT_FALSE(readRawFacts("/nowhere/x.cr2"));
    EXPECT_FALSE(rawEmbeddedPreview("/nowhere/x.cr2"));
}

// The editor and the decoder read one list: a kind the editor opens is one the decoder develops
// (a ".raw" photo read its facts as a plain picture while the lists differed).
TEST(RawFile, TheEditorAndTheDecoderReadOneListOfRawKinds) {
    for (const RawKind& kind : rawKinds()) {
        const std::string extension(kind.extension);
        EXPECT_EQ(rawExtensions().contains(extension), kind.opened) << extension;
        EXPECT_EQ(isRawExtension(extension), kind.developed) << extension;
        // Spells out the implication "opened, therefore developed"; a kind that is developed but
        // not opened is allowed.
        EXPECT_TRUE(!kind.opened || kind.developed) << extension;
    }
    EXPECT_TRUE(isRawFile("/a/P1000123.RAW"));
}

}  // namespace
}  // namespace velmora
