#pragma once

#include "MemoryCredentialStore.h"
#include "QmlHarness.h"
#include "ServiceFixture.h"
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "account/OnboardingSettings.h"
#include "account/WarmUpState.h"
#include "service/AuthManager.h"
#include "shell/AppLanguage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace velmora::test {

// A wait's safety net on a busy machine: a condition that holds ends the wait at once.
inline constexpr int kConditionTimeout = 30000;

// The account views against the local test service: an account manager whose session lives in
// memory, the onboarding settings cleared before and after, the views in Vietnamese unless a
// test switches to English.
class FirstLaunchFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        clearSettings();
        sessionDefaults.remove(SessionStore::kAccountKey);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testWarmUp"), &warmUp);
    }
    void TearDown() override {
        clearView();  // views go before the models they show
        auth.reset();
        ui::OnboardingSettings::shared().setUsageCounter({});
        clearSettings();
        useLanguage("vi");
    }
    static void clearSettings() {
        for (const char* key : {ui::OnboardingSettings::kUILevelKey, ui::OnboardingSettings::kConsentKey,
                                ui::OnboardingSettings::kOnboardedKey, ui::WarmUpState::kWarmedKey})
            UserDefaults::shared().remove(key);
        Q_EMIT ui::OnboardingSettings::shared().changed();
    }
    static void useLanguage(const char* language) {
        AppLanguage::shared().applyAtStartUp({language}, VELMORA_TRANSLATIONS);
    }

    // A user of the service, stored as a previous run left the session. `account` edits the record
    // that the store and the service's next answer hold.
    nlohmann::json storeSession(const std::string& email, const std::function<void(Account&)>& account = {}) {
        const auto user = service.createUser(email);
        Account record = json::fromJson<Account>(user["user"]).value();
        if (account) {
            account(record);
            // The service keeps its own record: the refresh at restore gets the edited one once.
            service.script("GET", "/v1/me", 200, nlohmann::json{{"user", json::toJson(record).value()}}.dump());
        }
        SessionStore(credentials, sessionDefaults, freshDirectory("first-launch-legacy") / "session.token")
            .save(user["token"], record);
        return user;
    }
    // The account manager of this test, also as `testAuth` in QML.
    AuthManager& makeAuth(AppConfig serviceConfig) {
        clearView();
        auth = std::make_unique<AuthManager>(
            AuthManager::Dependencies{std::move(serviceConfig), credentials, &sessionDefaults,
                                      freshDirectory("first-launch-legacy") / "session.token", [this](const QUrl& url) {
                                          openedUrls.push_back(url);
                                          return browserOpens;
                                      }});
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testAuth"), auth.get());
        // The stored session is read in the background; the tests start from its outcome.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return auth->status() != AuthManager::Status::Checking; }, kConditionTimeout));
        return *auth;
    }
    AuthManager& makeAuth() { return makeAuth(config()); }

    // The harness owns its current root: an empty one takes the place of the view.
    void clearView() {
        delete ui.root();
        ui.load(QStringLiteral("Item {}"));
    }

    // The item with that objectName in the window, popups included; null when there is none.
    QQuickItem* find(const char* name) const { return findItem(ui.window()->contentItem(), QLatin1String(name)); }
    bool shown(const char* name) const {
        QQuickItem* item = find(name);
        return item && item->isVisible();
    }

    std::shared_ptr<MemoryCredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
    UserDefaults sessionDefaults{"Velmora First Launch Tests"};
    std::unique_ptr<AuthManager> auth;
    ui::WarmUpState warmUp;
    std::vector<QUrl> openedUrls;
    bool browserOpens = false;
    QmlHarness ui{QSize(1000, 760)};
};

}  // namespace velmora::test
