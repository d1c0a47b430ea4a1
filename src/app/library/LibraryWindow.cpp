// The requests the main window presents (sheets, the AI consent).
#include "library/Library.h"

namespace velmora {

void Library::setSystemOpen(std::optional<SystemOpen> request) {
    m_systemOpen = std::move(request);
    Q_EMIT systemOpenChanged();
}

void Library::setSessionWizard(bool open) {
    m_sessionWizard = open;
    Q_EMIT sessionWizardChanged();
}

void Library::setSessionReady(std::optional<Uuid> project) {
    m_sessionReady = project;
    Q_EMIT sessionReadyChanged();
}

void Library::setCloudAIConsent(std::optional<CloudAITask> task) {
    m_cloudAIConsent = task;
    Q_EMIT cloudAIConsentChanged();
}

void Library::acceptCloudAI() {
    if (!m_cloudAIConsent) return;
    const CloudAITask task = *m_cloudAIConsent;
    defaults().setBoolean(std::string(kCloudAIConsentKey), true);
    setCloudAIConsent(std::nullopt);
    runCloudAI(task);
}

void Library::setThumbnailsPending(int count) {
    m_thumbnailsPending = count;
    Q_EMIT thumbnailsPendingChanged();
}

}  // namespace velmora
