#include "account/OnboardingSettings.h"

#include "service/AuthManager.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <QStringList>

namespace velmora::ui {

namespace {

void countShared(const std::string& event) { Usage::shared().add(event, 1); }

}  // namespace

OnboardingSettings::OnboardingSettings() : m_count(countShared) {}

void OnboardingSettings::setUsageCounter(UsageCounter counter) { m_count = counter ? std::move(counter) : countShared; }

OnboardingSettings& OnboardingSettings::shared() {
    static OnboardingSettings instance;
    return instance;
}

std::string OnboardingSettings::uiLevel() const { return UserDefaults::shared().string(kUILevelKey).value_or(""); }

bool OnboardingSettings::consent() const { return UserDefaults::shared().boolean(kConsentKey, false); }

std::string OnboardingSettings::onboardedAccounts() const {
    return UserDefaults::shared().string(kOnboardedKey).value_or("");
}

void OnboardingSettings::setUILevel(const std::string& level) {
    UserDefaults::shared().setString(kUILevelKey, level);
    m_count("uilevel." + level);
    Q_EMIT changed();
}

std::string OnboardingSettings::appendAccount(const std::string& list, const std::string& id) {
    QStringList ids = QString::fromStdString(list).split(u',', Qt::SkipEmptyParts);
    ids.append(QString::fromStdString(id));
    return ids.join(u',').toStdString();
}

void OnboardingSettings::start(AuthManager& auth, bool agreed, bool emailNews) {
    if (!agreed) return;
    UserDefaults::shared().setBoolean(kConsentKey, true);
    if (const auto& account = auth.state().account)
        UserDefaults::shared().setString(kOnboardedKey, appendAccount(onboardedAccounts(), account->id));
    setUILevel("pro");
    // Not awaited: the acceptance is recorded locally before the request leaves.
    [[maybe_unused]] auto task = auth.acceptTerms(emailNews);
}

}  // namespace velmora::ui
