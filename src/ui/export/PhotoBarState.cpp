/*
 * Derives a bar's fraction and elapsed text from three stored numbers; each setter emits the one
 * shared changed() signal, but just when its value differs.
 */
#include "export/PhotoBarState.h"

#include "export/PhotoBarMath.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

void PhotoBarState::setSince(double since) {
    if (since == m_since) return;
    m_since = since;
    Q_EMIT changed();
}

void PhotoBarState::setExpected(double expected) {
    if (expected == m_expected) return;
    m_expected = expected;
    Q_EMIT changed();
}

void PhotoBarState::setNow(double now) {
    if (now == m_now) return;
    m_now = now;
    Q_EMIT changed();
}

// Times are milliseconds: since 10000 and now 22900 give 12.9 seconds.
double PhotoBarState::elapsed() const { return std::max(0.0, (m_now - m_since) / 1000); }

double PhotoBarState::fraction() const {
    // An expected value of 0 still counts as an estimate.
    return photoBarFraction(elapsed(), m_expected >= 0 ? std::optional(m_expected) : std::nullopt);
}

QString PhotoBarState::elapsedText() const {
    return QString::number((long long)std::floor(elapsed())) + QStringLiteral(" s");
}

}  // namespace velmora::ui
