/*
 * Passes the interface level and the welcome screen's start to the shared onboarding settings and
 * keeps no copy, so a change made elsewhere shows here through their signal.
 */
#include "account/Onboarding.h"

#include "account/OnboardingSettings.h"
#include "service/AuthManager.h"

namespace velmora::ui {

Onboarding::Onboarding(QObject* parent) : QObject(parent) {
    connect(&OnboardingSettings::shared(), &OnboardingSettings::changed, this, &Onboarding::levelChanged);
}

AuthManager* Onboarding::auth() const { return m_auth.data(); }

void Onboarding::setAuth(AuthManager* manager) {
    if (manager == m_auth) return;
    m_auth = manager;
    Q_EMIT authChanged();
}

QString Onboarding::level() const { return QString::fromStdString(OnboardingSettings::shared().uiLevel()); }

void Onboarding::setUILevel(const QString& level) { OnboardingSettings::shared().setUILevel(level.toStdString()); }

void Onboarding::start(bool agreed, bool emailNews) {
    // Without a manager the call is dropped and neither answer reaches the settings.
    if (m_auth) OnboardingSettings::shared().start(*m_auth, agreed, emailNews);
}

}  // namespace velmora::ui
