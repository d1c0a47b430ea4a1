/*
 * Checks that a session token and its account pass from one SessionStore to the next through an
 * in-memory credential store, user defaults and a legacy token file on disk. The cases seed those
 * places, load a store, and compare what it reports with what the places then hold. Reports change
 * at once while writes finish in the background, so settle() comes between a change and a look at
 * the stored items. The fixture shares its credential store by pointer, which lets one case open
 * several stores in turn, as separate runs would.
 */
#include "MemoryCredentialStore.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "service/SessionStore.h"
#include "util/UserDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include <fstream>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const Account kAccount{"u1", "an@example.test", "An", std::nullopt, true, std::nullopt};

class SessionStoreTest : public testing::Test {
protected:
    // The defaults have a fixed name shared by all the cases, so an account left by another case
    // has to go first. Only the path of the legacy file is set here; neither the file nor its
    // folder exists until writeLegacy() runs.
    void SetUp() override {
        defaults.remove(SessionStore::kAccountKey);
        legacyFile = test::freshDirectory("legacy") / "Velmora" / "session.token";
    }
    // Binary mode keeps the bytes exactly as given, which matters for the texts with line breaks.
    // The temporary stream closes at the end of its statement, so the text is on disk before a
    // store is opened.
    void writeLegacy(const std::string& text) {
        std::filesystem::create_directories(legacyFile.parent_path());
        std::ofstream(legacyFile, std::ios::binary) << text;
    }
    // Returns once the load has ended, so token() and account() can be asked straight away. Writes
    // the load has started, such as an import, may still be running.
    std::unique_ptr<SessionStore> open() {
        auto store = std::make_unique<SessionStore>(credentials, defaults, legacyFile);
        QCoro::waitFor(store->load());
        return store;
    }
    // ASSERT_TRUE needs a function returning void, and a timeout here ends only this helper: the
    // calling test goes on.
    static void settle(const SessionStore& store) {
        ASSERT_TRUE(test::waitFor([&] { return !store.writing(); }, 30000));
    }
    // Looks past the SessionStore into the credential store, so it tells what a later run would
    // find.
    std::optional<std::string> stored() const {
        const auto found = credentials->items.find({SessionStore::kService, SessionStore::kTokenItem});
        return found == credentials->items.end() ? std::nullopt : std::optional(found->second);
    }

    std::shared_ptr<test::MemoryCredentialStore> credentials = std::make_shared<test::MemoryCredentialStore>();
    UserDefaults defaults{"Velmora Session Store"};
    std::filesystem::path legacyFile;
};

TEST_F(SessionStoreTest, SavesReadsAndClearsTokenAndAccount) {
    auto store = open();
    store->save("t.o.k", kAccount);
    settle(*store);
    EXPECT_EQ(stored(), "t.o.k");
    EXPECT_FALSE(std::filesystem::exists(legacyFile)) << "saving never writes the legacy file";

    // A second store over the same places stands for the next run; its answers can't come from the
    // first one's memory.
    auto again = open();
    EXPECT_EQ(again->token(), "t.o.k");
    EXPECT_EQ(again->account(), kAccount);
    again->clear();
    // Asked before settle(): a cleared session is gone for the caller even while the removal is
    // still being written.
    EXPECT_EQ(again->token(), std::nullopt);
    EXPECT_EQ(again->account(), std::nullopt);
    settle(*again);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(SessionStoreTest, ReadsTheStoreOnceAndWritesInOrderKeepingOnlyTheNewestWaitingJob) {
    credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = "first";
    // The delay keeps the first write under way while the three later changes arrive.
    credentials->delay = 30ms;
    SessionStore store(credentials, defaults, legacyFile);
    QCoro::waitFor(store.load());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(store.token(), "first");

    store.save("a", kAccount);  // starts at once
    store.save("b", kAccount);  // waits, then is replaced by the removal, which the last save replaces
    store.clear();
    store.save("c", kAccount);
    EXPECT_EQ(store.token(), "c") << "the run sees its own change before the store has it";
    settle(store);
    EXPECT_EQ(stored(), "c");
    // One "read" covers the load and the ten token() calls. Neither "write b" nor a removal is
    // listed, because both were replaced while they waited.
    EXPECT_THAT(credentials->calls, ElementsAre("read", "write a", "write c"));
}

TEST_F(SessionStoreTest, AChangeWhileTheStoreIsReadWinsOverWhatTheReadFinds) {
    credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = "old";
    credentials->delay = 30ms;
    SessionStore store(credentials, defaults, legacyFile);
    // Not awaited yet: the delayed read is still open when "new" is saved, and it comes back with
    // "old" afterwards.
    auto loading = store.load();
    EXPECT_FALSE(store.loaded());
    store.save("new", kAccount);
    QCoro::waitFor(std::move(loading));
    EXPECT_TRUE(store.loaded());
    EXPECT_EQ(store.token(), "new");
    settle(store);
    EXPECT_EQ(stored(), "new");
}

TEST_F(SessionStoreTest, AStoreThatOutlivesItsReaderFinishesWithoutIt) {
    credentials->delay = 30ms;
    auto store = std::make_unique<SessionStore>(credentials, defaults, legacyFile);
    bool told = false;
    store->setAvailabilityHandler([&] { told = true; });
    auto loading = store->load();
    store->save("kept", kAccount);
    credentials->reachable = false;
    // Destroys the store while its load and save are both unfinished; their work goes on through
    // the shared credential store.
    store.reset();
    QCoro::waitFor(std::move(loading));
    // The read and the write both arrive there, which makes two calls.
    ASSERT_TRUE(test::waitFor([&] { return credentials->calls.size() == 2; }, 30000));
    EXPECT_FALSE(told) << "nobody is told once the store is gone";
}

TEST_F(SessionStoreTest, ImportsTheLegacyFileOnceThenDeletesIt) {
    writeLegacy("legacy.token.text==");
    auto store = open();
    EXPECT_EQ(store->token(), "legacy.token.text==") << "read whole";
    settle(*store);
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(stored(), "legacy.token.text==");
    // The file is gone by now, so this token can only come from the credential store.
    EXPECT_EQ(open()->token(), "legacy.token.text==");
}

TEST_F(SessionStoreTest, ATokenAlreadyStoredIsNewerThanTheLegacyFileWhichGoes) {
    credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = "current";
    writeLegacy("old");
    EXPECT_EQ(open()->token(), "current");
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(stored(), "current");
}

TEST_F(SessionStoreTest, KeepsTheLegacyFileWhileNoStoreCanTakeIt) {
    credentials->reachable = false;
    writeLegacy("legacy");
    auto store = open();
    EXPECT_EQ(store->token(), "legacy");
    settle(*store);
    EXPECT_TRUE(std::filesystem::exists(legacyFile)) << "deleting it would lose the session";
    // Signing out has to remove the file as well, even with no credential store to reach, or the
    // next open would bring the session back.
    store->clear();
    settle(*store);
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(open()->token(), std::nullopt);
}

TEST_F(SessionStoreTest, WithoutASecretServiceTheTokenLivesInMemoryOnly) {
    credentials->reachable = false;
    auto store = open();
    // The handler is attached after the load, so what the first read found is not counted. The
    // failed save changes nothing either, and the one call comes when the store is reachable
    // again.
    int told = 0;
    store->setAvailabilityHandler([&] { ++told; });
    EXPECT_TRUE(store->tokenInMemoryOnly()) << "known from the first read";
    store->save("memory.only.token", kAccount);
    settle(*store);
    EXPECT_TRUE(store->tokenInMemoryOnly());
    EXPECT_EQ(store->token(), "memory.only.token");
    EXPECT_FALSE(std::filesystem::exists(legacyFile));
    EXPECT_EQ(defaults.string(SessionStore::kAccountKey)->find("memory.only.token"), std::string::npos);
    EXPECT_EQ(open()->token(), std::nullopt) << "nothing of the token outlives the run";

    credentials->reachable = true;
    store->save("memory.only.token", kAccount);
    settle(*store);
    EXPECT_FALSE(store->tokenInMemoryOnly()) << "a store that comes back takes the token";
    EXPECT_EQ(told, 1);
}

TEST_F(SessionStoreTest, AnUnreadableAccountOrLegacyFileReadsAsAbsent) {
    // Valid JSON, but with an id alone it does not make up an account.
    defaults.setString(SessionStore::kAccountKey, R"({"id":"u1"})");
    writeLegacy(std::string("\xff\xfe", 2));
    auto store = open();
    EXPECT_EQ(store->account(), std::nullopt);
    EXPECT_TRUE(defaults.contains(SessionStore::kAccountKey)) << "the stored value stays in place";
    EXPECT_EQ(store->token(), std::nullopt) << "a legacy file that is not UTF-8 is no token";
}

TEST_F(SessionStoreTest, AStoredTokenThatCouldAddAHeaderIsNoToken) {
    // Not trimmed either: a space is no token character, and the file stays for an earlier release.
    const char* tokens[] = {"t.o.k\r\nX-Injected: 1", "t.o.k\nX: y", "t o k", " legacy.token.text "};
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = token;
        EXPECT_EQ(open()->token(), std::nullopt) << "from the credential store";
        // Emptied so that the second half can be answered from the file alone; the file is removed
        // at the end of the pass for the same reason.
        credentials->items.clear();
        writeLegacy(token);
        auto store = open();
        EXPECT_EQ(store->token(), std::nullopt) << "from the earlier release's file";
        settle(*store);
        EXPECT_TRUE(std::filesystem::exists(legacyFile)) << "not imported, so not deleted";
        EXPECT_EQ(stored(), std::nullopt);
        std::filesystem::remove(legacyFile);
    }
}

}  // namespace
}  // namespace velmora
