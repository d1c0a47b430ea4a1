/*
 * Tries the colour match on two photos and reports the numbers. Both are loaded as small proxies
 * with their analyses and measured under the same neutral settings; the goal's measured colour is
 * then the target for the second photo. That photo is measured again with the settings found, so
 * the printed line shows goal, before and after side by side. A failure up to that point prints
 * "load failed" and leaves no result line or picture.
 */
#include "MatchTestMode.h"

#include "analysis/PhotoAnalyzer.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/RendererContext.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace velmora {
namespace {

constexpr double kProxyEdge = 2048;  // measure, match and render small, never on the full photo

// The proxy and the analysis made from it travel together, since measuring, matching and rendering
// need both.
struct Loaded {
    Image proxy;
    std::shared_ptr<PhotoAnalysis> analysis;
};

std::optional<Loaded> load(const EditRenderer& renderer, const std::string& file) {
    // The edge length is also handed to the decoder, and proxy then applies the same limit to what
    // was decoded.
    const auto decoded = EditRenderer::load(file, (long long)kProxyEdge);
    if (!decoded) return std::nullopt;
    const auto proxy = renderer.proxy(*decoded, kProxyEdge);
    if (!proxy) return std::nullopt;
    return Loaded{*proxy, PhotoAnalyzer::analyze(*proxy, false)};
}

// Colour and tone only: every portrait retouch off.
EditSettings workingSettings() {
    EditSettings settings = EditSettings::neutral();
    // With the retouch on, its effect on the skin would be mixed into the measured colours.
    settings.beauty = BeautySettings::off();
    return settings;
}

int loadFailed() {
    std::printf("load failed\n");
    return 1;
}

// Silent when the picture cannot be made or written: the result line has been printed.
void writeJPEG(const EditRenderer& renderer, const Image& image, const std::string& file) {
    const auto bitmap = renderer.context().createBitmap(image, image.extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return;
    RgbImage picture(bitmap->width, bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture.row(y);
        for (int x = 0; x < bitmap->width; ++x) std::copy_n(from + 4 * x, 3, to + 3 * x);
    }
    (void)jpeg::writeFile(picture, file, 90);
}

}  // namespace

int runMatchTest(const std::vector<std::string>& arguments) {
    // Missing arguments end like a photo that cannot be loaded; beyond this check three entries
    // can be indexed.
    if (arguments.size() < 3) return loadFailed();
    const EditRenderer renderer;
    const EditSettings settings = workingSettings();
    const auto goal = load(renderer, arguments[0]);
    if (!goal) return loadFailed();
    const auto photo = load(renderer, arguments[1]);
    if (!photo) return loadFailed();

    const auto goalColor = renderer.measuredColor(goal->proxy, *goal->analysis, settings);
    const auto before = renderer.measuredColor(photo->proxy, *photo->analysis, settings);
    if (!goalColor || !before) return loadFailed();
    const EditSettings matched =
        renderer.matchColor(photo->proxy, *photo->analysis, settings, EditRenderer::isRAW(arguments[1]), *goalColor);
    // The analysis is reused because the proxy has not changed; only the settings differ from the
    // "before" measurement.
    const auto after = renderer.measuredColor(photo->proxy, *photo->analysis, matched);
    if (!after) return loadFailed();

    std::printf("goal %.3f %.3f %.3f · before %.3f %.3f %.3f · after %.3f %.3f %.3f · exp %+.2f temp %.0f tint %.0f\n",
                goalColor->r, goalColor->g, goalColor->b, before->r, before->g, before->b, after->r, after->g, after->b,
                matched.basic.exposure, matched.basic.temperature, matched.basic.tint);
    // Drawn with the matched settings, so the file shows the colours of the "after" figures.
    writeJPEG(renderer, renderer.render(photo->proxy, *photo->analysis, matched), arguments[2]);
    return 0;
}

}  // namespace velmora
