#include "NetworkIdle.h"
#include "SecretServiceSession.h"
#include "ServiceFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "service/AuthManager.h"
#include "service/KeychainCredentialStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

// In a child process of its own: a bus connection, once made, stays for the life of the process,
// and the keyring tests below connect this one to their private bus (in whatever order tests run).
TEST(KeychainUnavailable, ADesktopWithoutASecretServiceReportsUnavailable) {
    EXPECT_EXIT(
        {
            test::ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS",
                                          "unix:path=" + (test::sandbox() / "no-bus").string());
            KeychainCredentialStore store;
            const auto read = QCoro::waitFor(store.read(SessionStore::kService, "probe")).status;
            const auto write = QCoro::waitFor(store.write(SessionStore::kService, "probe", "secret"));
            std::fprintf(stderr, "read %d, write %d\n", int(read), int(write));
            std::filesystem::remove_all(test::sandbox());
            std::exit(
                read == CredentialStore::Status::Unavailable && write == CredentialStore::Status::Unavailable ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The session token in a real Secret Service, across restarts of the account session.
class KeychainTest : public test::ServiceFixture {
protected:
    // One private Secret Service for the rest of the process, as its bus connection, once made,
    // stays: a second bus would never be reached. It stops with the test environments, at the end.
    static void SetUpTestSuite() {
        if (secrets) return;
        secrets = std::make_unique<test::SecretServiceSession>();
        testing::AddGlobalTestEnvironment(new StopSecrets);
    }
    struct StopSecrets : testing::Environment {
        void TearDown() override { secrets.reset(); }
    };

    void SetUp() override {
        ServiceFixture::SetUp();
        if (!secrets->running()) GTEST_SKIP() << "no private Secret Service: " << secrets->error();
        legacyFile = test::freshDirectory("keychain-legacy") / "Velmora" / "session.token";
        defaults.remove(SessionStore::kAccountKey);
        QCoro::waitFor(KeychainCredentialStore().remove(SessionStore::kService, SessionStore::kTokenItem));
    }

    // A run of the app: a new account session over the system's credential store.
    // Once it has read the stored session.
    std::unique_ptr<AuthManager> launch() {
        auto run = std::make_unique<AuthManager>(
            AuthManager::Dependencies{config(), nullptr, &defaults, legacyFile, [](const QUrl&) { return false; }});
        EXPECT_TRUE(test::waitFor([&] { return run->status() != AuthManager::Status::Checking; }, 10000));
        return run;
    }
    static std::optional<std::string> storedToken() {
        const auto lookup =
            QCoro::waitFor(KeychainCredentialStore().read(SessionStore::kService, SessionStore::kTokenItem));
        if (lookup.status != CredentialStore::Status::Ok) return std::nullopt;
        return lookup.secret;
    }

    static inline std::unique_ptr<test::SecretServiceSession> secrets;
    UserDefaults defaults{"Velmora Keychain Tests"};
    std::filesystem::path legacyFile;
};

TEST_F(KeychainTest, TheSessionTokenSurvivesARestartAndSignOutClearsIt) {
    const auto user = service.createUser("keychain@example.test");
    const std::string token = user["token"];
    {
        SessionStore store(std::make_shared<KeychainCredentialStore>(), defaults, legacyFile);
        store.save(token, json::fromJson<Account>(user["user"]).value());
        ASSERT_TRUE(test::waitFor([&] { return !store.writing(); }, 10000));
        EXPECT_EQ(storedToken(), token);
    }
    EXPECT_FALSE(std::filesystem::exists(legacyFile)) << "the token is never written in the clear";

    auto run = launch();
    EXPECT_EQ(run->status(), AuthManager::Status::SignedIn);
    EXPECT_EQ(run->sessionToken(), token);
    EXPECT_FALSE(run->sessionInMemoryOnly());
    ASSERT_TRUE(waitForRequests("GET", "/v1/me", 1));
    EXPECT_EQ(service.requests("GET", "/v1/me").at(0)["authorization"], "Bearer " + token);

    run->signOut();
    ASSERT_TRUE(test::waitFor([&] { return !storedToken(); }, 10000)) << "the removal reaches the store";
    EXPECT_EQ(launch()->status(), AuthManager::Status::SignedOut);
}

TEST_F(KeychainTest, TheLegacyTokenFileIsImportedThenDeleted) {
    const auto user = service.createUser("legacy@example.test");
    const std::string token = user["token"];
    defaults.setJson(SessionStore::kAccountKey, user["user"]);
    std::filesystem::create_directories(legacyFile.parent_path());
    std::ofstream(legacyFile, std::ios::binary) << token;

    auto run = launch();
    EXPECT_EQ(run->status(), AuthManager::Status::SignedIn);
    ASSERT_TRUE(test::waitFor([&] { return !std::filesystem::exists(legacyFile); }, 10000));
    EXPECT_EQ(storedToken(), token);
    EXPECT_EQ(launch()->sessionToken(), token) << "the next run reads it from the credential store";
    EXPECT_TRUE(test::waitForNetworkIdle()) << "both runs' refreshes end";
}

}  // namespace
}  // namespace velmora
