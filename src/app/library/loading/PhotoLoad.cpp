/*
 * Turns a photo file into a working proxy and a display picture, then measures the proxy in a
 * second call. The first call tries the quick reduced decode and falls back to opening the file in
 * full. The analysis reads the proxy left by the first call, so decode must come before analyse.
 */
#include "library/PhotoLoad.h"

#include "analysis/PhotoAnalyzer.h"
#include "io/PictureProblem.h"
#include "library/PreviewEngine.h"
#include "util/Localized.h"

#include <cmath>
#include <cstring>

namespace velmora {
namespace {

// Widens three-byte pixels to four with an opaque alpha; null when the bitmap cannot be allocated.
PhotoLoad::Picture displayBitmap(const RgbImage& picture) {
    auto bitmap = Bitmap::allocate(picture.width, picture.height, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return nullptr;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.row(y);
        // Each row starts at its own multiple of rowBytes, which need not equal four times the
        // width.
        std::uint8_t* to = bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes;
        for (int x = 0; x < picture.width; ++x, from += 3, to += 4) {
            std::memcpy(to, from, 3);
            to[3] = 255;
        }
    }
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

}  // namespace

PhotoLoad PhotoLoad::decode(const std::filesystem::path& url, const EditRenderer& renderer, double maxSide,
                            const std::function<void(Picture)>& onDisplay) {
    PhotoLoad load;
    const auto show = [&](Picture display) {
        load.display = std::move(display);
        // A display picture that could not be made skips the callback, and the load goes on
        // without it.
        if (load.display && onDisplay) onDisplay(load.display);
    };
    if (auto quick = EditRenderer::quickPicture(url, maxSide)) {
        show(displayBitmap(quick->picture));
        load.proxy = renderer.proxy(quick->picture);
        load.fullSize = {double(quick->fullWidth), double(quick->fullHeight)};
        return load;
    }
    const auto decoded = EditRenderer::open(url, std::llround(maxSide));
    if (!decoded) {
        load.failed = true;
        load.problem = pictureProblem(decoded.error());
        return load;
    }
    load.fullSize = {decoded->extent().width, decoded->extent().height};
    load.proxy = renderer.proxy(*decoded, maxSide);
    // Here the file did open, so `failed` stays false and `problem` empty, yet succeeded() is
    // false for want of a proxy.
    if (!load.proxy) return load;
    // The RAW look goes into the shown picture only; the proxy stays without it.
    const Image shown = EditRenderer::isRAW(url) ? EditRenderer::rawLook(*load.proxy) : *load.proxy;
    const Rect e = load.proxy->extent();
    if (auto bitmap = renderer.context().createBitmap(shown, {0, 0, e.width, e.height}, PixelFormat::RGBA8,
                                                      PreviewEngine::kDisplaySpace))
        show(std::make_shared<const Bitmap>(std::move(*bitmap)));
    return load;
}

void PhotoLoad::analyse(const std::filesystem::path& url) {
    if (!proxy) return;
    auto result = PhotoAnalyzer::analyze(*proxy, EditRenderer::isRAW(url));
    // Filled in before the result is stored, because `analysis` points to a const object.
    if (const auto asShot = EditRenderer::rawAsShot(url))
        result->rawAsShot = PhotoAnalysis::AsShot{asShot->temperature, asShot->tint};
    analysis = std::move(result);
}

std::string unreadablePhoto(const std::string& problem) {
    if (problem.empty()) return localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được ảnh"));
    return localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được ảnh: %@"), {problem});
}

}  // namespace velmora
