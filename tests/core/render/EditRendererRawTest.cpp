#include "render/EditRenderer.h"

#include "DngWriter.h"
#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Render.h"
#include "io/PictureProblem.h"
#include "io/RawIntegrity.h"
#include "render/ExportAnalysis.h"
#include "render/ExportColor.h"
#include "render/OutputEncoding.h"
#include "render/RawDecode.h"
#include "render/kernels/RawLook.h"
#include "util/SpareMemory.h"
#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using test::Float4Near;

// CIE XYZ (Y = 1) of standard lights, from their published chromaticities.
std::array<double, 3> xyzOf(double x, double y) { return {x / y, 1.0, (1 - x - y) / y}; }
const std::array<double, 3> kIlluminantA = xyzOf(0.44757, 0.40745);
const std::array<double, 3> kD65 = xyzOf(0.31271, 0.32902);
const std::array<double, 3> kD50 = xyzOf(0.34567, 0.35850);

float4 centre(const Image& image) {
    const Rect e = image.extent();
    return render(image, e).at(int(e.width) / 2, int(e.height) / 2);
}

class RawFiles : public testing::Test {
protected:
    std::filesystem::path folder = test::freshDirectory("raw");

    std::filesystem::path write(const test::DngSpec& spec, const std::string& name) {
        const auto file = folder / name;
        EXPECT_TRUE(test::writeDng(spec, file)) << name;
        return file;
    }

    // `body(file)` for each layout a development is compared in: mosaic and linear, upright and
    // turned, each written from `spec` as `name`.
    template <class Body>
    void forEachLayout(test::DngSpec spec, const std::string& name, const Body& body) {
        for (const bool mosaic : {true, false})
            for (const int orientation : {1, 6}) {
                SCOPED_TRACE(testing::Message() << (mosaic ? "mosaic" : "linear") << ", orientation " << orientation);
                spec.mosaic = mosaic;
                spec.orientation = orientation;
                body(write(spec, name));
            }
    }
};

TEST_F(RawFiles, DevelopedPixelsAreSceneLinearOnTheCameraScale) {
    // A grey card under tungsten light: the camera records the light's colour, the as-shot
    // neutral removes it. Both the mosaic and the demosaiced layout go through LibRaw.
    for (const bool mosaic : {true, false}) {
        SCOPED_TRACE(mosaic ? "mosaic" : "linear raw");
        test::DngSpec spec;
        spec.mosaic = mosaic;
        spec.asShotNeutral = test::cameraNeutral(spec.colorMatrix1, kIlluminantA);
        const auto neutral = spec.asShotNeutral;
        // Left half a grey card at 0.1 of the camera's range, right half four times as bright.
        spec.scene = [neutral](int x, int, int c) { return (x < 32 ? 0.1 : 0.4) * neutral[std::size_t(c)]; };
        const auto file = write(spec, mosaic ? "grey.dng" : "grey-linear.DNG");
        ASSERT_TRUE(EditRenderer::isRAW(file));
        const auto image = EditRenderer::load(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->extent(), (Rect{0, 0, 64, 48}));
        const PixelBuffer pixels = render(*image, image->extent());
        // Neutral and at the camera's own level (a green photosite at 0.1 stays 0.1), and linear.
        EXPECT_THAT(pixels.at(12, 24), Float4Near({0.1f, 0.1f, 0.1f, 1}, 0.002f));
        EXPECT_THAT(pixels.at(50, 24), Float4Near({0.4f, 0.4f, 0.4f, 1}, 0.006f));
    }
}

TEST_F(RawFiles, ClippedHighlightsComeOutNeutralAndBrightColoursKeepTheirValues) {
    // White balance lifts red ×2 and blue ×1.25 above green: photosites at the white level in
    // every channel would give (2, 1, 1.25), a pink sky once highlights are pulled down.
    const std::array<double, 3> neutral{0.5, 1, 0.8};
    const auto develop = [&](bool mosaic, std::array<double, 3> recorded) {
        test::DngSpec spec;
        spec.mosaic = mosaic;
        spec.asShotNeutral = neutral;
        spec.scene = [recorded](int, int, int c) { return recorded[std::size_t(c)]; };
        const auto image = EditRenderer::load(write(spec, "bright.dng"));
        return image ? centre(*image) : float4{};
    };
    for (const bool mosaic : {true, false}) {
        SCOPED_TRACE(mosaic ? "mosaic" : "linear raw");
        const struct {
            std::array<double, 3> recorded;
            const char* why;
        } clipped[] = {
            {{1, 1, 1}, "every channel at its white level"},
            {{0.6, 1, 0.96}, "a neutral 1.2: green clipped, red and blue still below their white level"},
        };
        for (const auto& c : clipped) {
            SCOPED_TRACE(c.why);
            const float4 p = develop(mosaic, c.recorded);
            EXPECT_NEAR(p.r, p.g, 0.01f);
            EXPECT_NEAR(p.b, p.g, 0.01f);
            EXPECT_GT(p.g, 1.05f) << "brighter than green's white level";
        }
        // Every channel well below its white level: red above 1 is real, and stays.
        EXPECT_THAT(develop(mosaic, {0.7, 0.8, 0.6}), Float4Near({1.4f, 0.8f, 0.75f, 1}, 0.01f)) << "a bright red";
    }
}

TEST_F(RawFiles, ColoursOutsideSrgbReachAWiderExportSpace) {
    // A camera whose native space is linear Display P3, and a green patch it records that sRGB
    // cannot hold: in linear sRGB its red is about -0.076.
    test::DngSpec spec;
    spec.colorMatrix1 = {2.4934969, -0.9313836, -0.4027108, -0.8294890, 1.7626641,
                         0.0236247, 0.0358458,  -0.0761724, 0.9568845};
    const std::array<double, 3> patch{0.03, 0.5, 0.03};
    for (const bool mosaic : {true, false}) {
        SCOPED_TRACE(mosaic ? "mosaic" : "linear raw");
        spec.mosaic = mosaic;
        spec.scene = [patch](int x, int y, int c) {
            return x >= 16 && x < 48 && y >= 12 && y < 36 ? patch[std::size_t(c)] : 0.2;
        };
        const auto image = EditRenderer::load(write(spec, "p3-green.dng"));
        ASSERT_TRUE(image);
        const float4 working = centre(*image);
        EXPECT_THAT(working, Float4Near({-0.076f, 0.520f, -0.007f, 1}, 0.006f)) << "negative parts kept";

        // Exported as 16-bit Display P3, the patch comes back as recorded; an sRGB export clips
        // red at 0, which in P3 is a paler green.
        const auto exported = [&](ExportSettings::ColorSpace space) {
            const ExportColorConverter converter(space, ExportColorConverter::Depth::Bits16, false);
            std::array<std::uint16_t, 3> codes{};
            converter.convertRow(&working, 1, codes.data());
            std::array<float, 3> linear{};
            for (int c = 0; c < 3; ++c) linear[std::size_t(c)] = srgbDecode(codes[std::size_t(c)] / 65535.0f);
            return linear;
        };
        const auto p3 = exported(ExportSettings::ColorSpace::DisplayP3);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p3[std::size_t(c)], patch[std::size_t(c)], 0.006) << c;
        const auto srgb = exported(ExportSettings::ColorSpace::SRGB);
        EXPECT_EQ(srgb[0], 0.0f);
        const auto& toP3 = primariesMatrix(OutputPrimaries::DisplayP3);
        const float srgbRedInP3 = toP3[0] * srgb[0] + toP3[1] * srgb[1] + toP3[2] * srgb[2];
        const float srgbGreenInP3 = toP3[3] * srgb[0] + toP3[4] * srgb[1] + toP3[5] * srgb[2];
        EXPECT_LT(p3[0] / p3[1], 0.5f * srgbRedInP3 / srgbGreenInP3) << "more saturated than sRGB allows";
    }
}

TEST_F(RawFiles, OutputsAtMostHalfTheSensorDevelopAtHalfSizeWithTheSameColours) {
    test::DngSpec spec;  // a 64 × 48 mosaic
    spec.asShotNeutral = {0.6, 1, 0.7};
    const auto neutral = spec.asShotNeutral;
    spec.scene = [neutral](int x, int, int c) { return (x < 32 ? 0.1 : 0.4) * neutral[std::size_t(c)]; };
    const auto file = write(spec, "halves.dng");
    for (const auto& [needed, size] : {std::pair{0LL, Rect{0, 0, 64, 48}},
                                       {33LL, Rect{0, 0, 64, 48}},
                                       {32LL, Rect{0, 0, 32, 24}},
                                       {10LL, Rect{0, 0, 32, 24}}}) {
        SCOPED_TRACE(needed);
        const auto image = EditRenderer::load(file, needed);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->extent(), size);
        const PixelBuffer pixels = render(*image, size);
        const int w = int(size.width), h = int(size.height);
        EXPECT_THAT(pixels.at(w / 5, h / 2), Float4Near({0.1f, 0.1f, 0.1f, 1}, 0.003f));
        EXPECT_THAT(pixels.at(w * 4 / 5, h / 2), Float4Near({0.4f, 0.4f, 0.4f, 1}, 0.008f));
    }
}

// A small file with a black level and a different value at every pixel and channel, so any
// misplaced read shows; clipped at the right.
test::DngSpec distinctValues() {
    test::DngSpec spec;
    spec.width = 40;
    spec.height = 30;
    spec.asShotNeutral = {0.55, 1, 0.75};
    spec.blackLevel = 256;
    spec.whiteLevel = 16000;
    spec.scene = [](int x, int y, int c) { return std::min(1.0, 0.02 + 0.021 * x + 0.013 * y + 0.05 * c); };
    return spec;
}

// The developed values are read from LibRaw's working image in place; they must equal what its
// own memory image holds, pixel for pixel, for every orientation, at full and half size, for
// mosaic and linear files, with clipped highlights and a black level.
TEST_F(RawFiles, DevelopedValuesReadInPlaceEqualLibRawsMemoryImage) {
    test::DngSpec spec = distinctValues();
    for (const bool mosaic : {true, false})
        for (const int orientation : {1, 2, 3, 4, 5, 6, 7, 8})
            for (const long long needed : {0LL, 20LL}) {
                SCOPED_TRACE(testing::Message() << (mosaic ? "mosaic" : "linear") << ", orientation " << orientation
                                                << ", needed " << needed);
                spec.mosaic = mosaic;
                spec.orientation = orientation;
                const auto file = write(spec, "orientation.dng");
                const auto inPlace = decodeRawLinear(file, needed, RawReading::InPlace);
                const auto reference = decodeRawLinear(file, needed, RawReading::MemoryImage);
                ASSERT_TRUE(inPlace && reference);
                ASSERT_EQ(inPlace->rect(), reference->rect());
                int differing = 0;
                for (int y = 0; y < int(reference->rect().height); ++y)
                    for (int x = 0; x < int(reference->rect().width); ++x) {
                        const float4 a = inPlace->at(x, y), b = reference->at(x, y);
                        differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
                    }
                EXPECT_EQ(differing, 0);
            }
}

// The developed image converts LibRaw's values where a render reads them: the same pixels as the
// developed frame of floats, whole, in tiles, and read span by span as a colour chain's input.
TEST_F(RawFiles, TheDevelopedImageGivesTheDevelopedPixelsWhereverItIsRead) {
    test::DngSpec spec = distinctValues();
    const auto chain = [](const Image& in) {
        return in.applyColor("brightPass", {0.1f}).applyColor("chromaDenoise", {in, 0.4f});
    };
    forEachLayout(spec, "developed.dng", [&](const std::filesystem::path& file) {
        const auto developed = developRaw(file);
        const auto frame = decodeRawLinear(file);
        ASSERT_TRUE(developed && frame);
        const Rect e = frame->rect();
        ASSERT_EQ(developed->extent(), e);
        EXPECT_EQ(test::firstDifference(render(*developed, e), *frame), "");
        EXPECT_EQ(test::firstDifference(test::renderTiled(*developed, e, 16), *frame), "");
        const PixelBuffer want = render(chain(Image::fromPixels(std::move(*decodeRawLinear(file)))), e);
        EXPECT_EQ(test::firstDifference(test::renderTiled(chain(*developed), e, 16), want), "");
    });
}

// One unpack serves an analysis and an export: each development from it has the pixels of a
// development of its own, whatever came before it, for mosaic and linear files in both layouts.
TEST_F(RawFiles, DevelopmentsOfOneUnpackEqualDevelopmentsOfTheirOwn) {
    test::DngSpec spec = distinctValues();
    forEachLayout(spec, "unpacked.dng", [&](const std::filesystem::path& file) {
        auto unpacked = UnpackedRaw::unpack(file);
        ASSERT_TRUE(unpacked) << unpacked.error().message;
        // The export queue's order: half size for the analysis, then the export's sizes.
        for (const long long needed : {20LL, 20LL, 0LL}) {
            SCOPED_TRACE(testing::Message() << "needed " << needed);
            const auto developed = unpacked->develop(needed);
            const auto own = decodeRawLinear(file, needed);
            ASSERT_TRUE(developed && own);
            ASSERT_EQ(developed->extent(), own->rect());
            EXPECT_EQ(test::firstDifference(render(*developed, own->rect()), *own), "");
        }
        const auto last = unpacked->developLast(0);
        const auto own = decodeRawLinear(file);
        ASSERT_TRUE(last && own);
        EXPECT_EQ(test::firstDifference(render(*last, own->rect()), *own), "");
        EXPECT_FALSE(unpacked->holdsPhotosites());
        EXPECT_FALSE(unpacked->developLast(0)) << "the photosites went with the last development";
    });
}

// An unpack's last development asked to take the spare blocks' pages for LibRaw's working image,
// which LibRaw clears before the photosites go in: the pixels are those of a development over fresh
// memory, turned or not, mosaic or linear.
TEST_F(RawFiles, AFullSizeDevelopmentOverSparePagesEqualsOneOverFreshMemory) {
    test::DngSpec spec = distinctValues();
    spec.width = 1024;  // a working image of 6 MB: spare blocks of a few MB go into it
    spec.height = 768;
    const auto spareBlocksOfOldValues = [] {
        spares::clear();
        std::vector<spares::Block> blocks;
        for (const std::size_t megabytes : {3, 2, 1}) {
            blocks.push_back(spares::takeOrAllocate(megabytes << 20));
            std::memset(blocks.back().data.get(), 0xA5, blocks.back().bytes);
        }
        for (spares::Block& block : blocks) spares::put(std::move(block));
    };
    forEachLayout(spec, "spares.dng", [&](const std::filesystem::path& file) {
        spares::clear();
        const auto fresh = decodeRawLinear(file);
        ASSERT_TRUE(fresh);

        spareBlocksOfOldValues();
        auto unpacked = UnpackedRaw::unpack(file);
        ASSERT_TRUE(unpacked) << unpacked.error().message;
        const auto last = unpacked->developLast(0, UnpackedRaw::WorkingPages::FromSpares);
        ASSERT_TRUE(last);
        EXPECT_EQ(test::firstDifference(render(*last, fresh->rect()), *fresh), "");
    });
    spares::clear();
}

TEST_F(RawFiles, TruncatedRawFilesAreRefusedAsDamagedWithTheReason) {
    test::DngSpec spec;
    spec.width = 256;
    spec.height = 192;
    spec.directoryFirst = true;
    const auto whole = write(spec, "whole.dng");
    const struct {
        bool mosaic;
        int rowsPerStrip;
        const char* layout;
    } layouts[] = {
        {true, 0, "mosaic in one strip"},
        {false, 0, "linear raw in strips"},
        {true, 16, "mosaic in many strips whose lengths are 16-bit numbers"},
    };
    for (const auto& layout : layouts)
        for (const double kept : {0.5, 0.1}) {
            SCOPED_TRACE(std::string(layout.layout) + ", kept " + std::to_string(kept));
            spec.mosaic = layout.mosaic;
            spec.rowsPerStrip = layout.rowsPerStrip;
            write(spec, "whole.dng");
            EXPECT_FALSE(rawDamage(whole)) << "a whole file is whole";
            std::ifstream in(whole, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            const auto cut = folder / "cut.dng";
            std::ofstream(cut, std::ios::binary) << bytes.substr(0, std::size_t(double(bytes.size()) * kept));
            const auto opened = EditRenderer::open(cut);
            ASSERT_FALSE(opened) << "never the embedded preview or made-up pixels in its place";
            EXPECT_TRUE(isDamage(opened.error())) << opened.error().message;
            EXPECT_EQ(pictureProblem(opened.error()), "tệp bị cắt ngắn") << opened.error().message;
            const auto found = rawDamage(cut);
            ASSERT_TRUE(found) << "the layout alone shows it, for an import";
            EXPECT_NE(found->find("cut short"), std::string::npos) << *found;
        }
}

TEST_F(RawFiles, OrientationTagTurnsTheDevelopedPhoto) {
    test::DngSpec spec;
    spec.mosaic = false;
    spec.orientation = 6;
    // A bright stored top-left corner lands at the top right once turned a quarter clockwise.
    spec.scene = [](int x, int y, int) { return x < 16 && y < 16 ? 0.8 : 0.1; };
    const auto image = EditRenderer::load(write(spec, "turned.dng"));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->extent(), (Rect{0, 0, 48, 64}));
    const PixelBuffer pixels = render(*image, image->extent());
    EXPECT_GT(pixels.at(44, 60).g, 0.7f) << "top right";
    EXPECT_LT(pixels.at(3, 60).g, 0.2f) << "top left";
}

TEST_F(RawFiles, AsShotTemperatureAndTintComeFromTheMultipliersAndMatrix) {
    // Published correlated colour temperatures; the daylight illuminants lie on the green side
    // of the Planckian locus (Duv about +0.0032, tint about +10), light A on it.
    const struct {
        std::array<double, 3> light;
        double temperature, tint;
        const char* why;
    } cases[] = {
        {kIlluminantA, 2856, 0, "tungsten: on the locus"},
        {kD50, 5003, 10, "D50"},
        {kD65, 6504, 10, "D65"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::DngSpec spec;
        spec.asShotNeutral = test::cameraNeutral(spec.colorMatrix1, c.light);
        const auto asShot = EditRenderer::rawAsShot(write(spec, std::string(c.why) + ".dng"));
        ASSERT_TRUE(asShot);
        EXPECT_NEAR(asShot->temperature, c.temperature, 15);
        EXPECT_NEAR(asShot->tint, c.tint, 1.5);
    }

    // A camera whose native space is not sRGB: the matrix, not the raw multipliers, decides.
    test::DngSpec skewed;
    skewed.colorMatrix1 = {0.9, 0.2, -0.3, -0.4, 1.3, 0.1, 0.0, -0.1, 0.8};
    skewed.asShotNeutral = test::cameraNeutral(skewed.colorMatrix1, kIlluminantA);
    const auto asShot = EditRenderer::rawAsShot(write(skewed, "skewed.dng"));
    ASSERT_TRUE(asShot);
    EXPECT_NEAR(asShot->temperature, 2856, 15);
    EXPECT_NEAR(asShot->tint, 0, 1.5);

    // Two matrices, as most cameras' files carry, one for daylight and one for tungsten: the
    // white point decides which holds, and each end gives its own matrix's reading. The tungsten
    // matrix differs as a real sensor's does, a little: read with the daylight one alone, the
    // tungsten shot comes out a couple of hundred kelvin off.
    test::DngSpec dual;
    dual.colorMatrix2 = dual.colorMatrix1;
    for (int i = 0; i < 3; ++i) (*dual.colorMatrix2)[std::size_t(i)] *= 1.08;  // red row
    for (int i = 6; i < 9; ++i) (*dual.colorMatrix2)[std::size_t(i)] *= 0.92;  // blue row
    for (const auto& [light, matrix, temperature] :
         {std::tuple{kIlluminantA, *dual.colorMatrix2, 2856.0}, std::tuple{kD65, dual.colorMatrix1, 6504.0}}) {
        SCOPED_TRACE(temperature);
        dual.asShotNeutral = test::cameraNeutral(matrix, light);
        const auto both = EditRenderer::rawAsShot(write(dual, "dual.dng"));
        ASSERT_TRUE(both);
        EXPECT_NEAR(both->temperature, temperature, 15);
    }
    test::DngSpec daylightOnly;
    daylightOnly.asShotNeutral = test::cameraNeutral(*dual.colorMatrix2, kIlluminantA);
    const auto misread = EditRenderer::rawAsShot(write(daylightOnly, "daylight-only.dng"));
    ASSERT_TRUE(misread);
    EXPECT_GT(std::abs(misread->temperature - 2856), 100);
}

// An export's analysis opens its RAW file once: the as-shot white comes from the open that
// unpacked the photosites, as a reading of its own gives it, and the developments after it need
// the file no more.
TEST_F(RawFiles, AnExportsAnalysisReadsItsRawFileOnce) {
    test::DngSpec dual;
    dual.colorMatrix2 = dual.colorMatrix1;
    for (int i = 0; i < 3; ++i) (*dual.colorMatrix2)[std::size_t(i)] *= 1.08;
    const test::DngSpec single;
    const struct {
        const test::DngSpec& spec;
        std::array<double, 3> light;
        const char* why;
    } cases[] = {{single, kIlluminantA, "one matrix"}, {dual, kIlluminantA, "two, tungsten"}, {dual, kD65, "two, D65"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::DngSpec spec = c.spec;
        spec.asShotNeutral = test::cameraNeutral(spec.colorMatrix1, c.light);
        const auto file = write(spec, "once.dng");
        const auto ownReading = EditRenderer::rawAsShot(file);
        ASSERT_TRUE(ownReading);
        auto developed = ExportAnalysis::developKeepingPhotosites(file);
        ASSERT_TRUE(developed && developed->unpacked);
        std::filesystem::remove(file);
        const auto fromUnpack = ExportAnalysis::asShotOf(*developed->unpacked);
        ASSERT_TRUE(fromUnpack);
        EXPECT_EQ(fromUnpack->temperature, ownReading->temperature);
        EXPECT_EQ(fromUnpack->tint, ownReading->tint);
        EXPECT_TRUE(developed->unpacked->developLast(0)) << "developed from the photosites, not the file";
    }

    // The analysis takes it from there.
    const auto file = write(single, "analysed.dng");
    const auto ownReading = EditRenderer::rawAsShot(file);
    auto developed = ExportAnalysis::developKeepingPhotosites(file);
    ASSERT_TRUE(ownReading && developed && developed->unpacked);
    std::filesystem::remove(file);
    const auto analysis =
        ExportAnalysis::analyse(ExportAnalysis::proxyOf(developed->picture), file, developed->unpacked.get());
    ASSERT_TRUE(analysis->rawAsShot);
    EXPECT_EQ(analysis->rawAsShot->temperature, ownReading->temperature);
}

TEST_F(RawFiles, AsShotIsAbsentForWhatIsNotARawFile) {
    test::writeJpeg(test::quadrantPicture(60, 40), 0, folder / "photo.jpg");
    test::writeJpeg(test::quadrantPicture(60, 40), 0, folder / "IMG_0002.CR3");
    std::ofstream(folder / "garbage.nef") << "garbage that no decoder knows";
    test::DngSpec spec;
    write(spec, "real.dng");
    std::filesystem::copy_file(folder / "real.dng", folder / "real.tif");
    for (const char* name : {"photo.jpg", "IMG_0002.CR3", "garbage.nef", "missing.dng", "real.tif"})
        EXPECT_FALSE(EditRenderer::rawAsShot(folder / name)) << name;
    EXPECT_TRUE(EditRenderer::rawAsShot(folder / "real.dng"));
}

TEST_F(RawFiles, RawLookMapsEachChannelThroughTheRawCurve) {
    test::DngSpec spec;
    spec.mosaic = false;
    spec.scene = [](int, int, int c) { return c == 0 ? 0.05 : c == 1 ? 0.18 : 0.6; };
    const auto image = EditRenderer::load(write(spec, "look.dng"));
    ASSERT_TRUE(image);
    const float4 linear = centre(*image);
    const Image looked = EditRenderer::rawLook(*image);
    EXPECT_EQ(looked.extent(), image->extent());
    EXPECT_THAT(
        centre(looked),
        Float4Near({RawLook::rawCurve(linear.r), RawLook::rawCurve(linear.g), RawLook::rawCurve(linear.b), 1}, 1e-5f));
}

}  // namespace
}  // namespace velmora
