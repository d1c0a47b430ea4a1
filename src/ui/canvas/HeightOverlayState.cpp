/*
 * Reads the height band from the edit operations and writes it back through one shared step, to
 * which each line's drag passes only its own change.
 */
#include "canvas/HeightOverlayState.h"

#include "library/EditOperations.h"

#include <algorithm>

namespace velmora::ui {

HeightStretch HeightOverlayState::band() const {
    return editOperations() ? editOperations()->heightBand() : HeightStretch{};
}

double HeightOverlayState::top() const {
    const HeightStretch b = band();
    return std::min(b.top, b.bottom) * height();
}

double HeightOverlayState::bottom() const {
    const HeightStretch b = band();
    return std::max(b.top, b.bottom) * height();
}

void HeightOverlayState::store(const std::function<void(HeightStretch&, double)>& change, double y) {
    if (!editTools() || editTools()->twoFingers()) return;
    const double f = std::clamp(y / h(), 0.0, 1.0);
    // Starts from the band now shown, so the first drag of one line also stores the proposed place
    // of the other.
    HeightStretch b = band();
    change(b, f);
    changeManual([&](ManualRetouch& m) { m.height = b; });
}

void HeightOverlayState::moveTop(double y) {
    // With the bottom at 0.5, a drag to 0.6 stops the top at 0.47.
    store([](HeightStretch& b, double f) { b.top = std::min(f, b.bottom - kGap); }, y);
}

void HeightOverlayState::moveBottom(double y) {
    store([](HeightStretch& b, double f) { b.bottom = std::max(f, b.top + kGap); }, y);
}

}  // namespace velmora::ui
