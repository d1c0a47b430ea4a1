// Signing in on one machine: a build that was never configured, pointed by the environment at the
// local test service and its stand-in for Google's sign-in, offers the sign-in at its gate, signs
// in through the browser's round trip, keeps the session in the desktop's Secret Service, and the
// next launch starts signed in without asking again.
#include "AnimationClock.h"
#include "SecretServiceSession.h"
#include "ServiceFixture.h"
#include "ShellTesting.h"
#include "service/AuthManager.h"
#include "service/KeychainCredentialStore.h"
#include "service/SessionStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

constexpr int kSignInTimeout = 30000;  // a safety net on a busy machine: a condition that holds ends the wait at once

class SignInRoadTest : public ServiceFixture {
protected:
    // One private Secret Service for the rest of the process, as its bus connection, once made,
    // stays. It stops with the test environments, at the end.
    static void SetUpTestSuite() {
        if (secrets) return;
        secrets = std::make_unique<SecretServiceSession>();
        testing::AddGlobalTestEnvironment(new StopSecrets);
    }
    struct StopSecrets : testing::Environment {
        void TearDown() override { secrets.reset(); }
    };

    void SetUp() override {
        ServiceFixture::SetUp();
        if (!secrets->running()) GTEST_SKIP() << "no private Secret Service: " << secrets->error();
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        UserDefaults::shared().remove(SessionStore::kAccountKey);
        QCoro::waitFor(KeychainCredentialStore().remove(SessionStore::kService, SessionStore::kTokenItem));
    }
    void TearDown() override {
        UserDefaults::shared().remove(SessionStore::kAccountKey);
        unsetenv("VELMORA_CATALOG");
    }

    // A run of the application as the user starts it: the built-in configuration (the
    // environment's service and sign-in provider) and the desktop's credential store; the
    // browser is played by a GET that follows the provider's redirect, as a browser would.
    std::unique_ptr<VelmoraApp> launch() {
        VelmoraApp::Options options = appOptions({"velmora", "--window"});
        options.auth = AuthManager::Dependencies{};
        options.auth.legacyTokenFile = folder / "Velmora" / "session.token";
        options.auth.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            QTimer::singleShot(0, [url] {
                QNetworkReply* reply = API::network().get(QNetworkRequest(url));
                QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
            });
            return true;
        };
        auto app = std::make_unique<VelmoraApp>(std::move(options));
        QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
        EXPECT_TRUE(app->start());
        EXPECT_TRUE(startedUp.wait(kSignInTimeout));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return app->auth().status() != AuthManager::Status::Checking; }, kSignInTimeout));
        app->mainWindow()->resize(1200, 800);
        settleWindow(app->mainWindow());
        return app;
    }
    static std::optional<std::string> storedToken() {
        const auto lookup =
            QCoro::waitFor(KeychainCredentialStore().read(SessionStore::kService, SessionStore::kTokenItem));
        if (lookup.status != CredentialStore::Status::Ok) return std::nullopt;
        return lookup.secret;
    }
    static void click(QQuickWindow* window, QQuickItem* item) {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        settleWindow(window);
    }

    static inline std::unique_ptr<SecretServiceSession> secrets;
    ScopedEnvironment client{"VELMORA_GOOGLE_CLIENT_ID", "123-abc.apps.googleusercontent.com"};
    ScopedEnvironment authorize{"VELMORA_GOOGLE_AUTH_URL", service.baseURL() + "/o/oauth2/v2/auth"};
    ScopedEnvironment exchange{"VELMORA_GOOGLE_TOKEN_URL", service.baseURL() + "/token"};
    std::filesystem::path folder;
    std::vector<QUrl> opened;
};

TEST_F(SignInRoadTest, TheGateSignsInAndTheNextLaunchFindsTheSession) {
    std::string token;
    {
        auto app = launch();
        ASSERT_EQ(app->auth().status(), AuthManager::Status::SignedOut);
        QQuickItem* google = child(app->mainWindow(), "googleButton");
        ASSERT_TRUE(google && google->isVisible()) << "the environment's service makes the build ask for a sign-in";
        saveScreenshot(app->mainWindow(), "sign-in-road-gate");
        click(app->mainWindow(), google);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return app->auth().status() == AuthManager::Status::SignedIn; }, kSignInTimeout))
            << app->auth().errorMessage().value_or("no message");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].toString().startsWith(QString::fromStdString(service.baseURL() + "/o/oauth2/v2/auth?")));
        EXPECT_EQ(app->auth().email(), QStringLiteral("google.user@example.test"));
        EXPECT_FALSE(app->auth().sessionInMemoryOnly());
        token = app->auth().sessionToken().value_or("");
        ASSERT_FALSE(token.empty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return storedToken() == token; }, kSignInTimeout))
            << "kept in the Secret Service";
    }

    service.clearRequests();
    auto again = launch();
    EXPECT_EQ(again->auth().status(), AuthManager::Status::SignedIn) << "restored, not signed out";
    EXPECT_EQ(again->auth().sessionToken(), token);
    EXPECT_EQ(opened.size(), 1u) << "no second sign-in";
    ASSERT_TRUE(waitForRequests("GET", "/v1/me", 1)) << "the restored session is refreshed";
    EXPECT_EQ(service.requests("GET", "/v1/me").at(0)["authorization"], "Bearer " + token);
    EXPECT_EQ(again->auth().status(), AuthManager::Status::SignedIn) << "the service accepted it";
}

}  // namespace
}  // namespace velmora::test
