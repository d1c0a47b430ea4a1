#include "render/ExportAnalysis.h"

#include "analysis/PhotoAnalyzer.h"
#include "image/Render.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

namespace velmora::ExportAnalysis {

Result<Image> develop(const std::filesystem::path& file) {
    return EditRenderer::open(file, EditRenderer::isRAW(file) ? kAnyHalfSize : 0);
}

Image proxyOf(const Image& developed) {
    const Image scaled = Exporter::scaledToLongEdge(developed, kProxyEdge);
    if (scaled.isEmpty() || scaled.node() == developed.node()) return scaled;
    return Image::fromPixels(render(scaled, scaled.extent()));
}

std::shared_ptr<PhotoAnalysis> analyse(const Image& proxy, const std::filesystem::path& file) {
    const bool raw = EditRenderer::isRAW(file);
    auto analysis = PhotoAnalyzer::analyze(proxy, raw);
    if (raw)
        if (const auto white = EditRenderer::rawAsShot(file))
            analysis->rawAsShot = PhotoAnalysis::AsShot{white->temperature, white->tint};
    return analysis;
}

}  // namespace velmora::ExportAnalysis
