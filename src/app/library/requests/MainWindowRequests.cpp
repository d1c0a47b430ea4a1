// The requests the main window presents (sheets, the AI consent).
#include "library/MainWindowRequests.h"

#include "util/UserDefaults.h"

namespace velmora {

void MainWindowRequests::setCopySheet(std::optional<CopySheetMode> mode) {
    m_copySheet = mode;
    Q_EMIT copySheetChanged();
}

void MainWindowRequests::setCloudAIConsent(std::optional<CloudAITask> task) {
    m_cloudAIConsent = task;
    Q_EMIT cloudAIConsentChanged();
}

void MainWindowRequests::acceptCloudAI() {
    if (!m_cloudAIConsent) return;
    // Copied first, because clearing the request below empties the optional the task is read from.
    const CloudAITask task = *m_cloudAIConsent;
    // Stored before the signal goes out, so a slot that reads the setting already finds the
    // consent.
    UserDefaults::shared().setBoolean(std::string(kCloudAIConsentKey), true);
    setCloudAIConsent(std::nullopt);
    Q_EMIT cloudAIAccepted(task);
}

}  // namespace velmora
