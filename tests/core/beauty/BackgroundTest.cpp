#include "../render/RenderTesting.h"
#include "BeautyTesting.h"
#include "TestEnvironment.h"
#include "image/Kernels.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace velmora {
namespace {

using Mode = BackgroundSettings::Mode;

// A square photo whose middle third is the person.
struct Scene {
    static constexpr int kSide = 300;
    Image image = test::picture(kSide, kSide, [](int x, int) {
        return float4{0.2f + 0.002f * float(x), 0.3f, 0.4f, 1};
    });
    PhotoAnalysis analysis;
    Scene() {
        analysis.personMask =
            test::maskOf(kSide, kSide, [](int x, int top) { return x >= 100 && x < 200 && top >= 100 && top < 200; });
    }
};

TEST(Background, TransparentClearsEverythingOutsideTheSubject) {
    const Scene s;
    const EditRenderer renderer;
    BackgroundSettings b;
    b.mode = Mode::Transparent;
    b.feather = 0;
    const Image out = renderer.applyBackground(s.image, s.analysis, b, std::nullopt);
    EXPECT_EQ(test::pixelAt(out, 20, 150), (float4{0, 0, 0, 0}));
    EXPECT_EQ(test::pixelAt(out, 150, 150), test::pixelAt(s.image, 150, 150));
}

TEST(Background, OriginalWithoutCleaningAndNoPersonMaskAreTheInput) {
    const Scene s;
    const EditRenderer renderer;
    BackgroundSettings b;
    b.clean = 0.01;
    EXPECT_EQ(renderer.applyBackground(s.image, s.analysis, b, std::nullopt).node(), s.image.node());
    b.mode = Mode::Blur;
    EXPECT_EQ(renderer.applyBackground(s.image, PhotoAnalysis::empty(), b, std::nullopt).node(), s.image.node());
}

TEST(Background, BlurSigmaFollowsTheAmount) {
    const Rect frame{0, 0, 200, 120};
    const Image photo = test::photo(frame);
    PhotoAnalysis analysis;
    analysis.personMask = test::maskOf(20, 12, [](int x, int) { return x > 12; });
    const EditRenderer renderer;
    BackgroundSettings b;
    b.mode = Mode::Blur;
    b.feather = 0;
    const Image m = *renderer.subjectMask(photo, analysis, 0);
    const Kernels& k = Kernels::shared();
    for (const double blur : {0.0, 1.0}) {
        SCOPED_TRACE(blur);
        b.blur = blur;
        // Only background pixels feed the blur: 0.004 of the long side at 0, 0.034 at 1.
        const double sigma = 200 * (0.03 * blur + 0.004);
        const Image outside =
            EditRenderer::lowResBlur(k.color("premultiplyByInverseMask").apply(frame, {photo, m}), sigma, frame);
        const Image want = k.color("blendByMask")
                               .apply(frame, {k.color("unpremultiplyOver").apply(frame, {outside, photo}), photo, m});
        EXPECT_EQ(test::firstDifference(render(renderer.applyBackground(photo, analysis, b, std::nullopt), frame),
                                        render(want, frame)),
                  "");
    }
}

TEST(Background, ColourFillsShortListsWithOneAndImagesFillTheFrame) {
    const Scene s;
    const EditRenderer renderer;
    BackgroundSettings b;
    b.mode = Mode::Color;
    b.feather = 0;
    b.color = {0};
    const float4 c = test::pixelAt(renderer.applyBackground(s.image, s.analysis, b, std::nullopt), 20, 150);
    EXPECT_NEAR(c.r, 0, 1e-6);
    EXPECT_NEAR(c.g, 1, 1e-6);
    EXPECT_NEAR(c.b, 1, 1e-6);

    // A wide picture is scaled to the frame's height and centred, its sides cut off.
    b.mode = Mode::Image;
    const Image wide = test::picture(40, 10, [](int x, int) {
        return x < 20 ? float4{1, 0, 0, 1} : float4{0, 0, 1, 1};
    });
    const Image out = renderer.applyBackground(s.image, s.analysis, b, wide);
    EXPECT_GT(test::pixelAt(out, 100, 20).r, 0.99f);
    EXPECT_GT(test::pixelAt(out, 200, 20).b, 0.99f);
    EXPECT_EQ(renderer.applyBackground(s.image, s.analysis, b, std::nullopt).node(), s.image.node());
}

// Reads a PNG as 8-bit RGBA rows from the top.
std::vector<std::uint8_t> readRgba(const std::filesystem::path& file, int& width) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    width = int(image.width);
    return rgba;
}

// An opaque 8-bit PNG of one colour.
void writePng(const std::filesystem::path& file, int width, int height, std::array<std::uint8_t, 3> colour) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), colour.begin(), colour.end());
    png_image picture{};
    picture.version = PNG_IMAGE_VERSION;
    picture.width = png_uint_32(width);
    picture.height = png_uint_32(height);
    picture.format = PNG_FORMAT_RGB;
    ASSERT_TRUE(png_image_write_to_file(&picture, file.c_str(), 0, rgb.data(), 0, nullptr));
}

// A 60 × 40 skin-coloured photo whose person is the middle third of its width, exported as PNG.
struct PortraitExport {
    std::filesystem::path folder;
    Exporter::Request request;
    explicit PortraitExport(const char* name) : folder(test::freshDirectory(name)) {
        writePng(folder / "portrait.png", 60, 40, {200, 150, 120});
        auto analysis = std::make_shared<PhotoAnalysis>();
        analysis->personMask = test::maskOf(60, 40, [](int x, int) { return x >= 20 && x < 40; });
        request.source = folder / "portrait.png";
        request.analysis = analysis;
        request.edits.background.feather = 0;
        request.settings.format = ExportSettings::Format::Png;
        request.settings.keepMetadata = false;
        request.destination = folder / "out" / "portrait_edit.png";
    }
};

TEST(Background, ATransparentBackgroundExportsAsClearPngPixels) {
    PortraitExport e("transparent-export");
    e.request.edits.background.mode = Mode::Transparent;
    const auto written = Exporter::exportPhoto(e.request);
    ASSERT_TRUE(written) << written.error().detail;

    int width = 0;
    const std::vector<std::uint8_t> rgba = readRgba(*written, width);
    ASSERT_EQ(width, 60);
    const auto alphaAt = [&](int x, int top) { return int(rgba[(std::size_t(top) * 60 + x) * 4 + 3]); };
    EXPECT_EQ(alphaAt(5, 20), 0) << "background";
    EXPECT_EQ(alphaAt(55, 3), 0);
    EXPECT_EQ(alphaAt(30, 20), 255) << "the person";
}

TEST(Background, TheExportDecodesTheBackgroundPictureTheEditNames) {
    PortraitExport e("background-picture-export");
    // A tall picture, half green above and half blue below: scaled to the frame's width, its
    // middle rows stay.
    const std::filesystem::path picture = e.folder / "studio.png";
    writePng(picture, 30, 60, {0, 200, 0});
    e.request.edits.background.mode = Mode::Image;
    e.request.edits.background.imagePath = picture.string();
    const auto written = Exporter::exportPhoto(e.request);
    ASSERT_TRUE(written) << written.error().detail;
    int width = 0;
    const std::vector<std::uint8_t> rgba = readRgba(*written, width);
    ASSERT_EQ(width, 60);
    const auto at = [&](int x, int top) {
        const std::uint8_t* p = &rgba[(std::size_t(top) * 60 + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    for (const auto& [x, top] : {std::pair{3, 3}, {55, 36}, {10, 20}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x, top), (std::array<int, 4>{0, 200, 0, 255})) << "the background picture";
    }
    EXPECT_EQ(at(30, 20), (std::array<int, 4>{200, 150, 120, 255})) << "the person is kept";
}

TEST(Background, ABackgroundPictureThatCannotBeReadFailsTheExportNamingIt) {
    PortraitExport e("background-picture-missing");
    std::filesystem::create_directories(e.folder / "folder.jpg");
    {
        std::ofstream notAPicture(e.folder / "notes.png");
        notAPicture << "not a picture";
    }
    writePng(e.folder / "studio.txt", 4, 4, {0, 0, 0});  // a picture, but not named as one
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"gone.jpg", "không mở được tệp"},
        {"folder.jpg", "không mở được tệp"},
        {"notes.png", "không phải tệp ảnh hoặc định dạng chưa hỗ trợ"},
        {"studio.txt", "không phải tệp ảnh hoặc định dạng chưa hỗ trợ"},  // refused by its name
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        e.request.edits.background.mode = Mode::Image;
        e.request.edits.background.imagePath = (e.folder / name).string();
        const auto written = Exporter::exportPhoto(e.request);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), (Exporter::ExportError{Exporter::ExportError::Kind::CannotRead, e.folder / name}));
        EXPECT_EQ(written.error().localizedDescription(), std::string("Không đọc được ") + name + ": " + reason);
        EXPECT_FALSE(std::filesystem::exists(e.request.destination));
    }
    // Another mode never reads the picture.
    e.request.edits.background.mode = Mode::Color;
    EXPECT_TRUE(Exporter::exportPhoto(e.request));
}

}  // namespace
}  // namespace velmora
