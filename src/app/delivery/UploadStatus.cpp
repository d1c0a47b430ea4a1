/*
 * Holds the latest upload state and signals listeners only when a new state differs.
 */
#include "delivery/UploadStatus.h"

namespace velmora {

void UploadStatus::setState(State state) {
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT changed();
}

void UploadStatus::retry() {
    if (m_retry) m_retry();
}

}  // namespace velmora
