#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace velmora {
class AuthManager;
}

namespace velmora::ui {

// The stored onboarding settings ("uiLevel", "privacyConsent", "onboardedAccounts") of the
// settings store. Every write goes through here, so the gate and every level toggle follow at once.
class OnboardingSettings : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kUILevelKey = "uiLevel";
    static constexpr const char* kConsentKey = "privacyConsent";
    static constexpr const char* kOnboardedKey = "onboardedAccounts";

    static OnboardingSettings& shared();

    std::string uiLevel() const;
    bool consent() const;
    std::string onboardedAccounts() const;

    // Stores the level and counts the usage event "uilevel.<level>".
    void setUILevel(const std::string& level);
    // Where usage events go; default: the shared usage counter. Empty restores the default.
    using UsageCounter = std::function<void(const std::string& event)>;
    void setUsageCounter(UsageCounter counter);
    // The welcome screen's start: consent, the account marked as onboarded (appended even when
    // already listed), the professional level, then the terms acceptance, not waited for.
    // Nothing happens unless the user agreed.
    void start(AuthManager& auth, bool agreed, bool emailNews);

    // The ids split at "," with empty pieces dropped, `id` appended, joined by ",".
    static std::string appendAccount(const std::string& list, const std::string& id);

Q_SIGNALS:
    void changed();

private:
    OnboardingSettings();
    UsageCounter m_count;
};

}  // namespace velmora::ui
