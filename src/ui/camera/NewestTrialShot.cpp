/*
 * Follows one TrialShots object, gives the path of the last shot in its list and passes the list's
 * change signal on as its own.
 */
#include "camera/NewestTrialShot.h"

namespace velmora::ui {

NewestTrialShot::NewestTrialShot(QObject* parent) : QObject(parent) {}

void NewestTrialShot::setTrial(TrialShots* trial) {
    if (trial == m_trial) return;
    // Otherwise the former trial would keep raising fileChanged.
    disconnect(m_connection);
    m_trial = trial;
    if (trial) m_connection = connect(trial, &TrialShots::shotsChanged, this, &NewestTrialShot::fileChanged);
    Q_EMIT trialChanged();
    Q_EMIT fileChanged();
}

QString NewestTrialShot::file() const {
    if (!m_trial || m_trial->shots().empty()) return {};
    return QString::fromStdString(m_trial->shots().back().string());
}

}  // namespace velmora::ui
