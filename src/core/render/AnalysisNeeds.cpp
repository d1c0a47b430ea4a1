#include "render/AnalysisNeeds.h"

#include "render/EditRenderer.h"

#include <algorithm>

namespace velmora {

namespace {

// A mask drawn on the photo or picked from its colours reads the picture; every other kind reads
// a mask of the analysis.
bool readsAnalysis(const MaskComponent& component) {
    using Kind = MaskComponent::Kind;
    switch (component.kind) {
    case Kind::Brush:
    case Kind::Linear:
    case Kind::Radial:
    case Kind::Color:
    case Kind::Luminance: return false;
    default: return true;
    }
}

bool readsPeople(const EditSettings& settings) {
    if (settings.beauty != BeautySettings::off()) return true;
    if (settings.background != BackgroundSettings{}) return true;
    if (settings.manual.warps()) return true;  // the liquify field keeps the head where it is
    const BasicExtras& extra = settings.basic.extra;
    if (extra.flashStyle != 0 || extra.sunStyle != 0 || extra.shadowStyle != 0) return true;
    return std::any_of(settings.local.begin(), settings.local.end(), [](const LocalAdjustment& adjustment) {
        return EditRenderer::rendersLocal(adjustment) &&
               std::any_of(adjustment.components.begin(), adjustment.components.end(), readsAnalysis);
    });
}

}  // namespace

AnalysisDepth analysisDepthFor(const EditSettings& settings) {
    if (readsPeople(settings)) return AnalysisDepth::People;
    if (settings.basic.autoTone) return AnalysisDepth::Faces;
    return AnalysisDepth::Picture;
}

bool retouchesFaces(const PhotoAnalysis& analysis, const EditSettings& settings) {
    return !analysis.faces.empty() && settings.beauty != EditSettings::neutral().beauty;
}

}  // namespace velmora
