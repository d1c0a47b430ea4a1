/*
 * Turns an exposure offset in thirds of a stop into a ruler position through the shared readout
 * helpers, signalling real changes only.
 */
#include "session/EVScale.h"

#include "session/CameraReadouts.h"

#include <cmath>

namespace velmora::ui {

void EVScale::setThirds(double thirds) {
    // NaN never equals itself, so without the second test every repeated NaN would signal again.
    if (thirds == m_thirds || (std::isnan(thirds) && std::isnan(m_thirds))) return;
    m_thirds = thirds;
    Q_EMIT thirdsChanged();
}

double EVScale::fraction() const { return readouts::evMarkerFraction(m_thirds); }

int EVScale::ticks() { return readouts::kEVTicks; }

}  // namespace velmora::ui
