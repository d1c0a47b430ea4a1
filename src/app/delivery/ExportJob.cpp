#include "delivery/ExportJob.h"

#include <algorithm>

namespace velmora {

ExportJob::ExportJob(std::string name, std::vector<Uuid> photoIDs, QObject* parent)
    : QObject(parent),
      m_name(std::move(name)),
      m_photoIDs(std::move(photoIDs)),
      m_states(m_photoIDs.size(), PhotoState::Waiting) {}

void ExportJob::setState(std::size_t index, PhotoState state) {
    if (m_states.at(index) == state) return;
    m_states[index] = state;
    Q_EMIT changed();
}

void ExportJob::setPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    Q_EMIT changed();
}

int ExportJob::finishedCount() const {
    return int(std::count_if(m_states.begin(), m_states.end(),
                             [](PhotoState s) { return s == PhotoState::Done || s == PhotoState::Failed; }));
}

int ExportJob::countedTotal() const {
    return int(std::count_if(m_states.begin(), m_states.end(), [](PhotoState s) { return s != PhotoState::Skipped; }));
}

void ExportJob::skipWaiting() {
    bool skipped = false;
    for (PhotoState& state : m_states) {
        if (state != PhotoState::Waiting) continue;
        state = PhotoState::Skipped;
        skipped = true;
    }
    if (skipped) Q_EMIT changed();
}

}  // namespace velmora
