#include "MemoryCredentialStore.h"
#include "TestEnvironment.h"
#include "service/SessionStore.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

const Account kAccount{"u1", "an@example.test", "An", std::nullopt, true, std::nullopt};

class SessionStoreTest : public testing::Test {
protected:
    void SetUp() override {
        defaults.remove(SessionStore::kAccountKey);
        legacyFile = test::freshDirectory("legacy") / "Velmora" / "session.token";
    }
    void writeLegacy(const std::string& text) {
        std::filesystem::create_directories(legacyFile.parent_path());
        std::ofstream(legacyFile, std::ios::binary) << text;
    }
    test::MemoryCredentialStore credentials;
    UserDefaults defaults{"Velmora Session Store"};
    std::filesystem::path legacyFile;
};

TEST_F(SessionStoreTest, SavesReadsAndClearsTokenAndAccount) {
    SessionStore store(credentials, defaults, legacyFile);
    store.save("t.o.k", kAccount);
    EXPECT_EQ(credentials.items.at({SessionStore::kService, SessionStore::kTokenItem}), "t.o.k");
    EXPECT_FALSE(std::filesystem::exists(legacyFile)) << "saving never writes the legacy file";

    SessionStore again(credentials, defaults, legacyFile);
    EXPECT_EQ(again.token(), "t.o.k");
    EXPECT_EQ(again.account(), kAccount);
    again.clear();
    EXPECT_EQ(again.token(), std::nullopt);
    EXPECT_EQ(again.account(), std::nullopt);
}

TEST_F(SessionStoreTest, ImportsTheLegacyFileOnceThenDeletesIt) {
    writeLegacy(" legacy.token.text ");
    SessionStore store(credentials, defaults, legacyFile);
    EXPECT_EQ(store.token(), " legacy.token.text ") << "read whole, untrimmed";
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(credentials.items.at({SessionStore::kService, SessionStore::kTokenItem}), " legacy.token.text ");
    EXPECT_EQ(store.token(), " legacy.token.text ");
}

TEST_F(SessionStoreTest, KeepsTheLegacyFileWhileNoStoreCanTakeIt) {
    credentials.reachable = false;
    writeLegacy("legacy");
    SessionStore store(credentials, defaults, legacyFile);
    EXPECT_EQ(store.token(), "legacy");
    EXPECT_TRUE(std::filesystem::exists(legacyFile)) << "deleting it would lose the session";
    store.clear();
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(store.token(), std::nullopt);
}

TEST_F(SessionStoreTest, WithoutASecretServiceTheTokenLivesInMemoryOnly) {
    credentials.reachable = false;
    SessionStore store(credentials, defaults, legacyFile);
    store.save("memory.only.token", kAccount);
    EXPECT_TRUE(store.tokenInMemoryOnly());
    EXPECT_EQ(store.token(), "memory.only.token");
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(defaults.string(SessionStore::kAccountKey)->find("memory.only.token"), std::string::npos);

    SessionStore nextRun(credentials, defaults, legacyFile);
    EXPECT_EQ(nextRun.token(), std::nullopt) << "nothing of the token outlives the run";
}

TEST_F(SessionStoreTest, AnUnreadableAccountOrLegacyFileReadsAsAbsent) {
    defaults.setString(SessionStore::kAccountKey, R"({"id":"u1"})");
    writeLegacy(std::string("\xff\xfe", 2));
    SessionStore store(credentials, defaults, legacyFile);
    EXPECT_EQ(store.account(), std::nullopt);
    EXPECT_TRUE(defaults.contains(SessionStore::kAccountKey)) << "the stored value stays in place";
    EXPECT_EQ(store.token(), std::nullopt) << "a legacy file that is not UTF-8 is no token";
}

}  // namespace
}  // namespace velmora
