/*
 * Runs one photo through the preview engine twice and checks that both results show the same
 * picture. The proxy feeds the analysis and the preview request, and that request's completion
 * asks for the detail of one area from the file itself. Both completions write into one local
 * result struct while the calling thread turns an event loop until it is filled or the time bound
 * passes. The edited pair and the before pair are then measured separately, and both must agree
 * for exit code 0.
 */
#include "TestDetailMode.h"

#include "analysis/PhotoAnalyzer.h"
#include "library/PreviewEngine.h"
#include "render/EditRenderer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

constexpr double kDetailProxySide = 2048;
constexpr double kMostDifference = 6;
// Unit coordinates with y up, so the area spans y 0.35 to 0.65 and its top edge lies 0.35 below
// the top of the picture.
const RectD kDetailArea{0.3, 0.35, 0.4, 0.3};
constexpr int kRenderBoundMs = 300'000;  // a render that never completes must not hold the run

// Tone and geometry are both changed, so a path that places its crop, rotation or perspective
// differently shows up as a pixel difference.
EditSettings detailTestSettings() {
    EditSettings settings = EditSettings::neutral();
    settings.basic.exposure = 0.7;
    settings.basic.saturation = 40;
    settings.crop.x = 0.15;
    settings.crop.y = 0.1;
    settings.crop.width = 0.6;
    settings.crop.height = 0.7;
    settings.crop.angle = 6;
    settings.crop.vertical = 30;
    settings.crop.stretch = -20;
    return settings;
}

// Wraps the bitmap's memory without copying it: the bitmap must outlive the result, and nobody may
// write through it, since the const is cast away. Four bytes per pixel are assumed, so callers
// check the format first.
cv::Mat colourBytes(const Bitmap& bitmap) {
    return cv::Mat(bitmap.height, bitmap.width, CV_8UC4, const_cast<std::uint8_t*>(bitmap.row(0)), bitmap.rowBytes);
}

// The flag tells "completed" from "completed with null pictures": the wait ends on the flag, and
// the pictures are checked afterwards.
struct DetailResults {
    PreviewEngine::Picture preview, previewBefore, detail, detailBefore;
    bool filled = false;
};

int finishDetail(const char* line, int code) {
    std::printf("%s\n", line);
    return code;
}

}  // namespace

std::optional<double> areaDifference(const Bitmap& preview, const Bitmap& detail, const RectD& area) {
    const int w = int(std::floor(preview.width * area.width)), h = int(std::floor(preview.height * area.height));
    // Bitmap rows run downwards while the area's y runs up, so the first row comes from the area's
    // top edge. For a 1000 × 800 preview and the area above: x 300, y 280, 400 × 240 pixels.
    const int x = int(std::floor(preview.width * area.x)), y = int(std::floor(preview.height * (1 - area.maxY())));
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > preview.width || y + h > preview.height) return std::nullopt;
    if (detail.width <= 0 || detail.height <= 0 || preview.format != PixelFormat::RGBA8 ||
        detail.format != PixelFormat::RGBA8)
        return std::nullopt;
    const cv::Mat a = colourBytes(preview)(cv::Rect(x, y, w, h));
    cv::Mat b;
    // Area averaging blends all detail pixels that fall on one preview pixel, so the extra
    // sharpness of the detail does not count as a difference by aliasing.
    cv::resize(colourBytes(detail), b, {w, h}, 0, 0, cv::INTER_AREA);
    double sum = 0;
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* pa = a.ptr<std::uint8_t>(row);
        const std::uint8_t* pb = b.ptr<std::uint8_t>(row);
        // The fourth byte of each pixel is alpha and is left out, which is why the sum is divided
        // by three channels per pixel. Two pixels whose six colour values each differ by 3 give 18
        // / 6 = 3.
        for (int i = 0; i < 4 * w; ++i)
            if (i % 4 != 3) sum += std::abs(int(pa[i]) - int(pb[i]));
    }
    return sum / (double(w) * h * 3);
}

int runTestDetail(const std::vector<std::string>& arguments) {
    const std::filesystem::path file = arguments.at(0);
    const EditRenderer renderer;
    PreviewEngine engine(renderer);
    const auto decoded = EditRenderer::load(file);
    const auto proxy = decoded ? renderer.proxy(*decoded, kDetailProxySide) : std::nullopt;
    if (!proxy) return finishDetail("FAIL ảnh", 1);
    const std::shared_ptr<const PhotoAnalysis> analysis = PhotoAnalyzer::analyze(*proxy, EditRenderer::isRAW(file));
    const EditSettings settings = detailTestSettings();

    DetailResults results;
    engine.request({*proxy, analysis, settings, std::nullopt, Uuid::random(), false},
                   [&](PreviewEngine::Picture image, PreviewEngine::Picture before, auto, Uuid) {
                       // Asked for only once the preview has arrived. The inner callback copies
                       // both pictures because the outer callback's parameters are gone by the
                       // time it runs.
                       engine.requestDetail({file, analysis, settings, std::nullopt, kDetailArea, 1, Uuid::random()},
                                            [&, image, before](PreviewEngine::Picture detail,
                                                               PreviewEngine::Picture detailBefore, RectD, Uuid) {
                                                results = {image, before, detail, detailBefore, true};
                                            });
                   });
    const QDeadlineTimer bound(kRenderBoundMs);
    // Each slice lasts at most about 100 ms, so the flag and the deadline are looked at again even
    // when no other event arrives.
    while (!results.filled && !bound.hasExpired()) {
        QEventLoop slice;  // the completions arrive through the main thread's events
        QTimer::singleShot(100, &slice, &QEventLoop::quit);
        slice.exec();
    }
    if (!results.preview || !results.previewBefore || !results.detail || !results.detailBefore)
        return finishDetail("FAIL render", 1);

    const auto edited = areaDifference(*results.preview, *results.detail, kDetailArea);
    const auto before = areaDifference(*results.previewBefore, *results.detailBefore, kDetailArea);
    std::printf("preview %dx%d, detail %dx%d · edited diff %.2f · before diff %.2f\n", results.preview->width,
                results.preview->height, results.detail->width, results.detail->height, edited.value_or(NAN),
                before.value_or(NAN));
    // Compares pixels across the same area: a 1000 pixel wide preview has 400 there, so the detail
    // must be wider than 800.
    const bool sharper = 2 * std::floor(results.preview->width * kDetailArea.width) < results.detail->width;
    const bool agree = edited && before && *edited < kMostDifference && *before < kMostDifference;
    return finishDetail(agree && sharper ? "PASS" : "FAIL", agree && sharper ? 0 : 1);
}

}  // namespace velmora
