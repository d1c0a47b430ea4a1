#pragma once

namespace velmora {

// How far an analysis goes, each level including the ones before it. The render of an edit reads
// only some products (the picture's own measures always; faces for auto tone; everything the
// people detectors give for portrait work, person masks and the like): an analysis made for it
// runs the detectors, and loads their models, for those alone.
enum class AnalysisDepth {
    Picture,  // the headroom of the picture: no detector runs
    Faces,    // and the faces with their landmarks, and the auto tone that weighs them
    People,   // and bodies, hands, the person masks, skin parsing and every mask drawn from them
};

// Whether an analysis made to `made` holds what one to `needed` would.
constexpr bool covers(AnalysisDepth made, AnalysisDepth needed) { return int(made) >= int(needed); }

}  // namespace velmora
