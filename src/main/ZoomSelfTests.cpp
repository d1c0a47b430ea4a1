/*
 * Checks zooming in two ways. The first sets up a zoom in the running library for later and at
 * once checks the pinch arithmetic on fixed numbers, without ending the process. The second chains
 * three polls: wait for the full render, zoom and time the arrival of the detail, then discard
 * both and have the detail made again for comparison. Each stage starts the next from its callback
 * and ends its own polling by returning true.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "canvas/ZoomPan.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Rendering.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

using namespace std::chrono_literals;
constexpr auto kZoomBound = 300s;

// The photo point under a pane point, in fitted points from the photo's centre (x right, y down).
PointD photoPoint(const ui::canvas::ZoomPan& view, PointD location, SizeD box) {
    // Undoes the view: take away the pane's centre and the pan, then divide by the zoom, which
    // must not be zero. With the numbers used below, x is (643.33 − 450 + 40) / 1.5 = 155.56 and y
    // is (183.33 − 300 − 30) / 1.5 = −97.78.
    return {(location.x - box.width / 2 - view.pan.x) / view.zoom,
            (location.y - box.height / 2 - view.pan.y) / view.zoom};
}

std::string pointText(PointD p) { return "(" + shortestNumber(p.x) + ", " + shortestNumber(p.y) + ")"; }

// 64 × 64 RGBA bytes of the picture, zero without one.
QImage small(const Rendering::Picture& picture) {
    QImage sample(64, 64, QImage::Format_RGBA8888_Premultiplied);
    // A new QImage holds uninitialised bytes, so it is cleared before the early return and before
    // anything is blended onto it.
    sample.fill(Qt::transparent);
    if (!picture || picture->width <= 0 || picture->height <= 0) return sample;
    // Uses the picture's own memory without a copy, which is fine here because the picture
    // outlives this local image.
    const QImage source(picture->row(0), picture->width, picture->height, qsizetype(picture->rowBytes),
                        QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole picture is stretched to the square whatever its shape, so two renders of different
    // pixel sizes can be compared byte by byte.
    painter.drawImage(QRectF(0, 0, 64, 64), source);
    return sample;
}

double sampleDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64 * 4; ++x)
            if (x % 4 != 3) sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    // 64 × 64 pixels with three colour channels are 12288 values. Alpha was skipped above, so the
    // result is a mean from 0 to 255.
    return sum / 12288;
}

}  // namespace

void startZoomTest(const std::shared_ptr<SelfTestContext>& context) {
    Library& library = context->library;
    if (context->has("--side")) library.editTools()->setCompare(EditToolState::CompareMode::SideBySide);
    // Runs long after this function has returned, so the callback holds the context itself and not
    // the local library reference.
    after(10s, [context] { context->library.editTools()->zoomAroundCenter(2.5); });
    // One pinch step about the pointer, through the canvas's own zoom: the photo point under the
    // pointer must stay under it.
    const SizeD box{900, 600}, bounds{900, 600};
    const PointD pointer{643.3333333333334, 183.33333333333334};
    const ui::canvas::ZoomPan start{1.5, {-40, 30}};
    // The zoom goes from 1.5 to 1.875. The point stays under the pointer only if the pan moves
    // along with it, here to about (−98.33, 66.67).
    const ui::canvas::ZoomPan zoomed = ui::canvas::pinch(start, 1.25, pointer, box, bounds, 8);
    const PointD before = photoPoint(start, pointer, box), afterStep = photoPoint(zoomed, pointer, box);
    // The tolerance leaves room for floating-point rounding only.
    const bool held = std::abs(before.x - afterStep.x) < 1e-9 && std::abs(before.y - afterStep.y) < 1e-9;
    const std::string line = std::string(held ? "PASS" : "FAIL") + " zoom quanh con trỏ: điểm ảnh dưới con trỏ " +
                             pointText(before) + " → " + pointText(afterStep) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void startZoomFullTest(const std::shared_ptr<SelfTestContext>& context) {
    // One bound covers all three stages, none of which has a time limit of its own.
    boundTest(kZoomBound, "zoom");
    every(100ms, [context] {
        Library& library = context->library;
        // The zoom waits for the full render, so the time measured next does not include making
        // it.
        if (!library.rendering()->fullRender()) return false;
        const auto start = std::chrono::steady_clock::now();
        library.editTools()->zoomAroundCenter(3);
        every(10ms, [context, start] {
            Rendering& rendering = *context->library.rendering();
            if (!rendering.detail()) return false;
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Read in the same poll that first sees the detail: a detail render still running at
            // that moment fails the test.
            const bool notRerendered = !rendering.detailRendering();
            // A copy, because the library's own detail is dropped on the next line and the
            // comparison needs the first one later.
            const Rendering::Detail first = *rendering.detail();
            // Dropping comes before scheduling, so the detail the next poll waits for is a new one
            // and not the one just measured.
            rendering.forgetFullRenderAndDetail();
            rendering.scheduleDetail();
            every(50ms, [context, elapsed, notRerendered, first] {
                Rendering& rendering = *context->library.rendering();
                if (!rendering.detail() || rendering.detailRendering()) return false;
                const Rendering::Detail& again = *rendering.detail();
                const double difference = sampleDifference(small(first.image), small(again.image));
                // The largest change in any of the four rectangle values, so a moved or resized
                // area cannot hide behind a good average.
                const double shift = std::max(
                    {std::abs(first.rect.x - again.rect.x), std::abs(first.rect.y - again.rect.y),
                     std::abs(first.rect.width - again.rect.width), std::abs(first.rect.height - again.rect.height)});
                // All limits are strict: 0.35 s, a difference of 2 and a shift of 0.004 pass,
                // while a shift of exactly 0.01 fails.
                const bool verdict = elapsed < 0.6 && notRerendered && difference < 6 && shift < 0.01;
                char line[256];
                std::snprintf(
                    line, sizeof line,
                    "%s zoom: chi tiết sau %.2f s (không dựng lại: %s) · khác cách cũ %.2f/255 · lệch vùng %.4f",
                    verdict ? "PASS" : "FAIL", elapsed, notRerendered ? "đúng" : "sai", difference, shift);
                printResult(line);
                exitProcess(verdict ? 0 : 1);
            });
            return true;
        });
        return true;
    });
}

}  // namespace velmora
