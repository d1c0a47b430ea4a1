/*
 * Takes a photo file to the analysis an export uses, in three steps: development, proxy, analysis.
 * analyseAgain runs all three in a row, and each step can also be called alone. An UnpackedRaw
 * passed along spares a second reading of the file, but counts only when its path equals the
 * file's. Decoding failures come back as errors.
 */
#include "render/ExportAnalysis.h"

#include "analysis/PhotoAnalyzer.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

namespace velmora::ExportAnalysis {

Result<Image> develop(const std::filesystem::path& file) {
    return EditRenderer::open(file, EditRenderer::isRAW(file) ? kAnyHalfSize : 0);
}

Result<Development> developKeepingPhotosites(const std::filesystem::path& file) {
    if (EditRenderer::isRAW(file)) {
        auto unpacked = UnpackedRaw::unpack(file);
        if (unpacked) {
            auto shared = std::make_shared<UnpackedRaw>(std::move(*unpacked));
            auto picture = shared->develop(kAnyHalfSize);
            if (!picture) return tl::unexpected(picture.error());
            return Development{std::move(*picture), std::move(shared)};
        }
        // A file named as a RAW that LibRaw does not read may still be a picture.
        if (!unpacked.error().message.starts_with(kNotRaw)) return tl::unexpected(unpacked.error());
    }
    // Reached by files without a RAW name and by RAW-named ones that LibRaw refused as not RAW;
    // both get a null `unpacked`.
    auto picture = EditRenderer::open(file, 0);
    if (!picture) return tl::unexpected(picture.error());
    return Development{std::move(*picture), nullptr};
}

Image proxyOf(const Image& developed) {
    // The empty test comes first, so render never gets an empty extent and analyseAgain can refuse
    // the empty result.
    const Image scaled = Exporter::scaledToLongEdge(developed, kProxyEdge);
    if (scaled.isEmpty() || dynamic_cast<const PixelSourceNode*>(scaled.node())) return scaled;
    // Rendered even at the development's own size: the analysis reads the proxy more than once,
    // and a RAW's development converts its camera values wherever it is read.
    return Image::fromPixels(render(scaled, scaled.extent()));
}

std::shared_ptr<PhotoAnalysis> analyse(const Image& proxy, const std::filesystem::path& file,
                                       const UnpackedRaw* unpacked, AnalysisDepth depth,
                                       const DetectorSource& detectors) {
    const bool raw = EditRenderer::isRAW(file);
    // The picture alone needs no detector: none is asked for, none loads.
    const Detectors used = depth == AnalysisDepth::Picture ? Detectors{}
                           : detectors                     ? detectors(depth)
                                                           : Detectors::installed(depth);
    auto analysis = PhotoAnalyzer::analyze(proxy, raw, depth, used);
    if (!raw) return analysis;
    // Comparing the paths keeps the white balance of another file's RAW out of this analysis. If
    // neither source gives a white, rawAsShot is left as the analyzer returned it.
    const auto white = unpacked && unpacked->file() == file ? asShotOf(*unpacked) : EditRenderer::rawAsShot(file);
    if (white) analysis->rawAsShot = PhotoAnalysis::AsShot{white->temperature, white->tint};
    return analysis;
}

Result<std::shared_ptr<PhotoAnalysis>> analyseAgain(const std::filesystem::path& file, UnpackedRaw* unpacked,
                                                    AnalysisDepth depth, const DetectorSource& detectors) {
    // One flag decides both uses below: without photosites for this file, the picture is developed
    // from the file and analyse gets null, so the as-shot white is read from the file as well.
    const bool fromPhotosites = unpacked && unpacked->holdsPhotosites() && unpacked->file() == file;
    Result<Image> developed = fromPhotosites ? unpacked->develop(kAnyHalfSize) : develop(file);
    if (!developed) return tl::unexpected(developed.error());
    const Image proxy = proxyOf(*developed);
    if (proxy.isEmpty()) return failure("the picture is empty");
    return analyse(proxy, file, fromPhotosites ? unpacked : nullptr, depth, detectors);
}

std::optional<whitebalance::TemperatureTint> asShotOf(const UnpackedRaw& unpacked) {
    if (!unpacked.asShotWhite()) return std::nullopt;
    return whitebalance::temperatureTint(*unpacked.asShotWhite());
}

}  // namespace velmora::ExportAnalysis
