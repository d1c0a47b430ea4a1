// The requests the main window presents (sheets, the AI consent).
#include "library/Library.h"

namespace velmora {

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
