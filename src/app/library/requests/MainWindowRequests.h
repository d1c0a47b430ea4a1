#pragma once

#include "library/CloudAITask.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What the library asks the main window to present: the copy-settings sheet, the owner of the list
// screens' Delete key, and the consent an AI retouch waits for (the export jobs panel is the export
// part's). A sheet shows while its request holds a value; a user close clears it. Main
// thread only; every assignment is announced (also of an equal value).
class MainWindowRequests : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    enum class CopySheetMode { Copy, Sync };
    // A value opens the copy-settings sheet.
    const std::optional<CopySheetMode>& copySheet() const { return m_copySheet; }
    void setCopySheet(std::optional<CopySheetMode> mode);

    // The Delete key of a list screen: the shown list registers itself as owner with its action.
    struct ListKeys {
        std::string owner;
        std::function<void()> remove;
    };
    const std::optional<ListKeys>& listKeys() const { return m_listKeys; }
    void setListKeys(std::optional<ListKeys> keys) { m_listKeys = std::move(keys); }

    // An AI retouch that waits for the user's consent to send the photo to the service.
    const std::optional<CloudAITask>& cloudAIConsent() const { return m_cloudAIConsent; }
    void setCloudAIConsent(std::optional<CloudAITask> task);
    // Stores the consent, clears the request and hands the waiting task on (cloudAIAccepted);
    // nothing without one.
    void acceptCloudAI();
    static constexpr std::string_view kCloudAIConsentKey = "cloudAIConsent";

Q_SIGNALS:
    void copySheetChanged();
    void cloudAIConsentChanged();
    // The user consented: the editing runs the task.
    void cloudAIAccepted(velmora::CloudAITask task);

private:
    std::optional<CopySheetMode> m_copySheet;
    std::optional<ListKeys> m_listKeys;
    std::optional<CloudAITask> m_cloudAIConsent;
};

}  // namespace velmora
