// Pixels and settings that are not finite or far out of range go through the renderer and the
// export and come out as finite pixels or a clean error, never a crash or an out-of-bounds read.

#include "render/Exporter.h"

#include "HostileFiles.h"
#include "LoadingFixtures.h"
#include "TestEnvironment.h"
#include "edit/LUTStore.h"
#include "io/PictureFile.h"
#include "render/RendererContext.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Rows of ordinary colour with NaN, ±infinity and huge values scattered through them.
Image hostilePixels(const Rect& extent) {
    // The extent must not reach below zero: a negative x or y could make the remainder negative
    // and the table index run out of range.
    PixelBuffer pixels(extent);
    const float hostile[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, 0.5f};
    const PixelSpan span = pixels.span();
    for (int y = int(extent.y); y < int(extent.maxY()); ++y)
        for (int x = int(extent.x); x < int(extent.maxX()); ++x) {
            // Since 7 leaves 1 modulo 6, each step in x moves one place along the table. Pixel (0,
            // 0) gets NaN, +infinity and -infinity, and (1, 0) gets +infinity, -infinity and 1e30.
            // Alpha is hostile only where x + y divides by 5, so that most pixels stay opaque and
            // their colours count.
            const auto pick = [&](int k) { return hostile[std::size_t((x * 7 + y * 3 + k) % 6)]; };
            span.row(y)[x] = {pick(0), pick(1), pick(2), (x + y) % 5 == 0 ? pick(3) : 1.0f};
        }
    return Image::fromPixels(std::move(pixels));
}

TEST(HostileRender, NonFinitePixelsEncodeToBytesInEveryColourSpace) {
    const float4 pixels[] = {{kNaN, kNaN, kNaN, 1}, {kInf, -kInf, kNaN, 1},   {0.5f, kNaN, 2, 0.5f},
                             {1, 1, 1, kNaN},       {kInf, kInf, kInf, kInf}, {-1e30f, 1e30f, 0, 0.25f}};
    const std::optional<ColorSpace> spaces[] = {std::nullopt, ColorSpace::sRGB, ColorSpace::displayP3,
                                                ColorSpace::adobeRGB};
    for (const auto& space : spaces) {
        // Exactly four channels for each of the six pixels, with no slack after them. Only the
        // first value is compared; the others just have to convert without trouble.
        std::uint8_t bytes[std::size(pixels) * 4];
        encodePixels(pixels, int(std::size(pixels)), PixelFormat::RGBA8, space, bytes);
        EXPECT_EQ(bytes[0], 0) << "NaN is black";
        std::uint16_t words[std::size(pixels) * 4];
        encodePixels(pixels, int(std::size(pixels)), PixelFormat::RGBA16, space, words);
        EXPECT_EQ(words[0], 0);
    }
}

TEST(HostileRender, HostilePixelsAndSettingsExportAsAReadableFile) {
    const fs::path folder = test::freshDirectory("hostile-render");
    const fs::path source = folder / "photo.jpg";
    test::writeJpeg(test::quadrantPicture(48, 32), 0, source);
    LUTStore::shared().setDirectory(folder / "LUTs");
    // Each corner of this table maps to itself, with red running fastest, so the table stage takes
    // part without altering ordinary colours.
    const auto lut =
        LUTStore::shared().add("LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n", "Plain");
    ASSERT_TRUE(lut);

    // Huge numbers come in through the JSON reader. The values assigned below skip it, so the
    // render itself has to cope with NaN and infinity.
    auto settings = json::decode<EditSettings>(test::settingsWithHugeNumbers());
    ASSERT_TRUE(settings);
    settings->basic.extra.lut = *lut;
    settings->basic.exposure = std::nan("");  // set in memory, past the reading
    settings->basic.contrast = INFINITY;
    settings->beauty.skinSmooth = -INFINITY;
    // Swaps the decoded photo for hostile pixels of the same extent and then runs the regular
    // pipeline, so loading, scaling, rendering and encoding all take part.
    const auto hostileRender = [](const Image& scaled, const Exporter::RenderInputs& inputs) {
        return Exporter::pipelineRender()(hostilePixels(scaled.extent()), inputs);
    };
    for (const auto format :
         {ExportSettings::Format::Jpeg, ExportSettings::Format::Png, ExportSettings::Format::Tiff}) {
        SCOPED_TRACE(std::string(ExportSettings::id(format)));
        Exporter::Request request;
        request.source = source;
        request.edits = *settings;
        request.settings.format = format;
        request.destination = folder / ("out." + std::string(ExportSettings::fileExtension(format)));
        const auto written = Exporter::exportPhoto(request, hostileRender);
        ASSERT_TRUE(written) << written.error().detail;
        // Reading the file back shows that it is a whole picture and not merely that a path was
        // returned.
        const auto back = readStoredPicture(*written);
        ASSERT_TRUE(back);
        EXPECT_GT(back->width, 0);
    }
    // The store is shared by the process; without this, later tests would go on using this test's
    // folder.
    LUTStore::shared().setDirectory(std::nullopt);
}

TEST(HostileRender, AnExceptionInTheRenderFailsThatExportAlone) {
    const fs::path folder = test::freshDirectory("throwing-render");
    const fs::path source = folder / "photo.jpg";
    test::writeJpeg(test::quadrantPicture(16, 16), 0, source);
    Exporter::Request request;
    request.source = source;
    request.destination = folder / "out.jpg";
    // The return type is spelled out because a body that only throws would otherwise deduce void
    // and not fit the render's signature. The exception must come back as an error value whose
    // detail keeps its text.
    const auto failed = Exporter::exportPhoto(
        request, [](const Image&, const Exporter::RenderInputs&) -> Image { throw std::bad_alloc(); });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, Exporter::ExportError::Kind::CannotWrite);
    EXPECT_THAT(failed.error().detail, testing::HasSubstr("bad_alloc"));
    EXPECT_FALSE(fs::exists(request.destination));
    // The same request with the regular render: success shows that the failure left neither a file
    // nor any state in the way.
    EXPECT_TRUE(Exporter::exportPhoto(request)) << "the next export goes on";
}

}  // namespace
}  // namespace velmora
