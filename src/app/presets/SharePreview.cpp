/*
 * Turns a photo and a set of edit settings into a small RGB picture without blocking the caller.
 * The coroutine waits twice, first for the load and then for a job on the background queue that
 * scales, renders and copies the pixels. Each wait pairs a shared promise, held by the callback,
 * with a future held by the coroutine. The picture comes back through a shared optional that the
 * job fills before it finishes its promise.
 */
#include "presets/SharePreview.h"

#include "library/PhotoLoading.h"
#include "library/PreviewEngine.h"
#include "library/Rendering.h"
#include "render/EditRenderer.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora {
namespace {

std::optional<RgbImage> rendered(const EditRenderer& renderer, const Image& proxy, const PhotoAnalysis& analysis,
                                 const EditSettings& settings, int maxSide) {
    const Rect e = proxy.extent();
    // Capped at 1 so that a small proxy is never enlarged: 3000 × 2000 with a `maxSide` of 1200
    // gives 0.4 and a 1200 × 800 picture, while 800 × 600 stays as it is.
    const double s = std::min(maxSide / std::max(e.width, e.height), 1.0);
    const Image scaled =
        s < 1 ? proxy.applyingFilter("CILanczosScaleTransform", {{"inputScale", s}, {"inputAspectRatio", 1.0}}) : proxy;
    // Flooring trims the partial pixels scaling leaves at the far edges: 1001 × 0.4 = 400.4
    // becomes 400.
    const Image small = scaled.cropped({0, 0, std::floor(e.width * s), std::floor(e.height * s)});
    const Image image = renderer.render(small, analysis, settings);
    const auto bitmap = renderer.context().createBitmap(image, image.extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
    RgbImage picture(bitmap->width, bitmap->height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture.row(y);
        // Four bytes are read and three written per pixel, which drops the alpha.
        for (int x = 0; x < picture.width; ++x, from += 4, to += 3) to[0] = from[0], to[1] = from[1], to[2] = from[2];
    }
    return picture;
}

// A promise a callback keeps: finished when the callback runs, cancelled when it is dropped
// unrun; either way an awaiting coroutine resumes.
std::shared_ptr<QPromise<void>> startedPromise() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    return promise;
}

}  // namespace

QCoro::Task<std::optional<RgbImage>> renderSharePreview(Rendering& renders, EditSettings settings, PhotoRef photo,
                                                        int maxSide) {
    if (!photo || maxSide <= 0) co_return std::nullopt;
    // The loads go before the renders: while they are here, so are those.
    QPointer<PhotoLoading> held(&renders.loading());
    auto loaded = startedPromise();
    const QFuture<void> loading = loaded->future();
    held->ensureLoaded(photo, true, [loaded] { loaded->finish(); });
    // Leaves the callback as the promise's holder. With a reference kept here, a callback dropped
    // unrun would not cancel the promise and the wait below would never end.
    loaded.reset();
    co_await loading;
    // The wait also ends on a cancelled or failed load, so everything needed is checked again
    // here.
    if (!held || !photo->proxy || !photo->analysis) co_return std::nullopt;
    settings.beauty.faceTags = photo->settings().beauty.faceTags;

    auto done = startedPromise();
    const QFuture<void> rendering = done->future();
    auto result = std::make_shared<std::optional<RgbImage>>();
    // The queue waits for a running render before the library (and its renderer) goes.
    held->backgroundQueue().async([done, result, renderer = &renders.previewEngine().renderer(), proxy = *photo->proxy,
                                   analysis = photo->analysis, settings = std::move(settings), maxSide] {
        *result = rendered(*renderer, proxy, *analysis, settings, maxSide);
        // Comes after the result is written, since finishing lets the coroutine go on to read it.
        done->finish();
    });
    done.reset();
    co_await rendering;
    // Still empty when the job was dropped unrun.
    co_return std::move(*result);
}

}  // namespace velmora
