/*
 * Turns a shot file into a picture of at most a requested side, away from the calling thread.
 * load() runs the loader on the pool and posts the result to the decoder's own thread, where the
 * callback runs. The default loader, decode(), develops RAW files itself and leaves other files to
 * the quick picture reader; an empty picture means failure on both paths.
 */
#include "camera/ShotDecoder.h"

#include "io/PhotoFileKinds.h"
#include "render/EditRenderer.h"

#include <QMetaObject>

#include <cmath>

namespace velmora::ui {
namespace {

PictureRef developedRaw(const std::filesystem::path& file, int side) {
    const auto image = EditRenderer::load(file, side);
    if (!image || image->isEmpty()) return {};
    Image looked = EditRenderer::rawLook(*image);
    // The scale below divides by the longer side, so an infinite or empty extent has to be turned
    // away first.
    const Rect extent = looked.extent();
    if (extent.isInfinite() || extent.width <= 0 || extent.height <= 0) return {};
    // For a side of 2560, a 6000 by 4000 image gets 2560 / 6000, about 0.427, and comes out 2560
    // by 1706 after the floor below. Smaller images are not enlarged.
    const double scale = double(side) / std::max(extent.width, extent.height);
    if (scale < 1)
        looked = looked.applyingFilter("CILanczosScaleTransform", {{"inputScale", scale}, {"inputAspectRatio", 1.0}});
    const Rect scaled = looked.extent();
    const Rect rect{std::floor(scaled.minX()), std::floor(scaled.minY()), std::floor(scaled.width),
                    std::floor(scaled.height)};
    if (rect.isEmpty()) return {};
    static const RenderContext context({"velmora.viewer"});
    auto bitmap = context.createBitmap(looked, rect, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return {};
    return PictureRef(std::make_shared<const Bitmap>(std::move(*bitmap)));
}

}  // namespace

ShotDecoder& ShotDecoder::shared() {
    static ShotDecoder decoder;
    return decoder;
}

ShotDecoder::ShotDecoder(Loader loader, QObject* parent) : QObject(parent), m_loader(std::move(loader)) {}

PictureRef ShotDecoder::decode(const std::filesystem::path& file, int side) {
    if (side < 1) return {};
    if (isRAW(file)) return developedRaw(file, side);
    auto quick = EditRenderer::quickPicture(file, side);
    if (!quick || quick->picture.empty()) return {};
    return PictureRef(std::make_shared<const RgbImage>(std::move(quick->picture)));
}

void ShotDecoder::load(const std::filesystem::path& file, int side, QObject* receiver,
                       std::function<void(PictureRef)> done) {
    // The job carries its own copy of the loader and callback.
    m_pool.async([this, loader = m_loader, file, side, target = QPointer<QObject>(receiver), done = std::move(done)] {
        PictureRef picture = loader(file, side);
        // The receiver may go on the main thread at any moment, so it is looked for there: the
        // picture goes to the decoder, whose pool ends this work before the decoder goes.
        QMetaObject::invokeMethod(
            this,
            [target, picture = std::move(picture), done] {
                if (target) done(picture);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace velmora::ui
