/*
 * Cuts the skin crop of the widest face, can write it out as a JPEG, and turns an answer picture
 * into a stored residual that the edit settings refer to. The residual is computed from this same
 * crop and the answer, so the answer has to belong to this photo and these settings. True means
 * the caller may go on, even if nothing was done. The settings change only at the end, once the
 * residual has an id.
 */
#include "AISkinExchange.h"

#include "ProcessOptions.h"
#include "analysis/AIResultStore.h"
#include "analysis/AnalysisImage.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "io/Jpeg.h"
#include "render/CloudAI.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

RgbImage withoutAlpha(const Bitmap8& rgba) {
    RgbImage out(rgba.width, rgba.height);
    for (std::size_t i = 0, n = std::size_t(rgba.width) * rgba.height; i < n; ++i)
        std::copy_n(rgba.data.data() + 4 * i, 3, out.pixels.data() + 3 * i);
    return out;
}

// The picture of a file as 8-bit sRGB RGBA, or nothing when it cannot be read.
std::optional<Bitmap8> readPicture(const std::filesystem::path& file) {
    const auto image = EditRenderer::load(file);
    if (!image) return std::nullopt;
    const Rect extent = image->extent();
    if (extent.isEmpty() || extent.isInfinite()) return std::nullopt;
    // Moves the picture to the origin first, so an extent that starts at, say, (40, 10) still
    // fills the bitmap from its first pixel.
    Bitmap8 picture =
        PhotoAnalyzer::renderRGBA8(image->translated(-extent.x, -extent.y), Rect{0, 0, extent.width, extent.height});
    if (picture.empty()) return std::nullopt;
    return picture;
}

}  // namespace

bool exchangeAISkin(const ProcessOptions& options, const Image& source, const PhotoAnalysis& analysis,
                    const std::filesystem::path& output, const PrintLine& print, EditSettings& settings) {
    if ((!options.has("--ai-skin-crop") && !options.has("--ai-skin")) || analysis.faces.empty()) return true;
    // The widest face; the first of equally wide ones.
    const auto widest = std::max_element(analysis.faces.begin(), analysis.faces.end(),
                                         [](const auto& a, const auto& b) { return a.bounds.width < b.bounds.width; });
    const EditRenderer renderer;
    const auto crop = CloudAI::skinCrop(renderer, source, analysis, settings, widest->bounds);
    if (!crop) return true;

    // The message appears only after a successful write; the answer below is handled either way.
    if (const auto path = options.value("--ai-skin-crop"))
        if (jpeg::writeFile(withoutAlpha(crop->image), *path, 92))
            print("Ô vuông gửi AI: " + std::to_string(crop->image.width) + " px → " + *path);

    const auto answerFile = options.value("--ai-skin");
    if (!answerFile) return true;
    const auto answer = readPicture(*answerFile);
    if (!answer) return true;  // an unreadable answer is skipped like any unreadable option file
    AIResultStore& store = AIResultStore::shared();
    // The directory is set before save() is called. absolute() gives a bare name such as "out.jpg"
    // a parent folder to put "ai-results" in.
    store.setDirectory(std::filesystem::absolute(output).parent_path() / "ai-results");
    const auto residual = CloudAI::skinResidual(crop->image, *answer);
    // A residual that cannot be made and one that cannot be stored both end as an absent id.
    const auto id = residual ? store.save(*residual) : std::nullopt;
    if (!id) return false;
    const RectD& square = crop->square;
    // The crop's square is kept with the id, as it tells where on the photo the residual belongs.
    settings.beauty.extra.aiSkin = {AIResultRef{*id, square.x, square.y, square.width, square.height, 0}};
    settings.beauty.extra.aiSmooth = options.number("--ai-amount").value_or(1.0);
    return true;
}

}  // namespace velmora
