/*
 * Drives AuthManager through restoring, refreshing, changing and ending a session, against a local
 * test service and a credential store in memory. A session has two halves: the token in the
 * credential store and the account as JSON in the settings. storeSession fills both, and makeAuth
 * starts a manager that reads them; a restored session then asks /v1/me for the current account.
 * That refresh goes on after makeAuth returns, so tests either call settle before they go on or
 * hold the reply at the service to fix the order of events.
 */
#include "MemoryCredentialStore.h"
#include "ServiceFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "service/AuthManager.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>

namespace velmora {
namespace {

// The credential store and the settings belong to the test and outlive the managers it makes. A
// second manager therefore finds what the first one left, as a later run of the app would.
class AuthManagerTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The credential store is new for each test, but the settings are opened under a fixed
        // name, so an account left there earlier has to be removed.
        defaults.remove(SessionStore::kAccountKey);
    }

    // A run of the account session that has read the stored session; its refreshes are watched
    // from the start, so a reply that lands while the store is read is seen too.
    struct WatchedAuth {
        // Members are destroyed in reverse order, so the spy goes before the manager it watches.
        std::unique_ptr<AuthManager> auth;
        std::unique_ptr<QSignalSpy> refreshed;
        AuthManager* operator->() const { return auth.get(); }
        AuthManager& operator*() const { return *auth; }
    };
    WatchedAuth makeAuth(AppConfig config) {
        WatchedAuth watched;
        // The last dependency receives a URL and only returns false, so nothing is opened from a
        // test.
        watched.auth = std::make_unique<AuthManager>(AuthManager::Dependencies{
            std::move(config), credentials, &defaults, test::freshDirectory("auth-legacy") / "session.token",
            [](const QUrl&) { return false; }});
        watched.refreshed = std::make_unique<QSignalSpy>(watched.auth.get(), &AuthManager::refreshFinished);
        // Leaving Checking means that the stored session has been read, whether it ends signed in
        // or signed out. ASSERT cannot be used here because the function returns a value, so a
        // time-out is recorded and the test goes on.
        EXPECT_TRUE(test::waitFor([&] { return watched->status() != AuthManager::Status::Checking; }, 30000));
        return watched;
    }
    WatchedAuth makeAuth() { return makeAuth(config()); }

    // A signed-in user of the service, stored as a previous run left it.
    std::string storeSession(long long lifetime = 3600) {
        const auto user = service.createUser("an@example.test", lifetime);
        credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = user["token"];
        defaults.setJson(SessionStore::kAccountKey, user["user"]);
        return user["token"];
    }
    // Lets the refresh started by the restore land: the last reply decides the account.
    static void settle(const WatchedAuth& watched) {
        // The spy keeps the signals it has seen, so this returns at once if the refresh is already
        // over. For the same reason it cannot be used to wait for a second refresh of the same
        // manager.
        ASSERT_TRUE(test::waitFor([&] { return !watched.refreshed->isEmpty(); }, 30000));
    }
    std::optional<std::string> storedToken() {
        const auto found = credentials->items.find({SessionStore::kService, SessionStore::kTokenItem});
        return found == credentials->items.end() ? std::nullopt : std::optional(found->second);
    }

    std::shared_ptr<test::MemoryCredentialStore> credentials = std::make_shared<test::MemoryCredentialStore>();
    UserDefaults defaults{"Velmora Auth Tests"};
};

TEST_F(AuthManagerTest, RestoresAtOnceThenARevokedSessionEnds) {
    const std::string token = storeSession();
    // Scripted before the manager exists, because the refresh starts during makeAuth and would
    // otherwise get the valid account.
    service.script("GET", "/v1/me", 401, R"({"error":"expired"})");
    auto auth = makeAuth();
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn) << "signed in before the refresh answers";
    EXPECT_EQ(auth->sessionToken(), token);

    ASSERT_TRUE(test::waitFor([&] { return auth->status() == AuthManager::Status::SignedOut; }, 30000));
    EXPECT_EQ(auth->errorMessage(), "expired") << "the server's bare message";
    // The 401 clears both halves, the token and the account, so the next start has nothing to
    // restore.
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_FALSE(defaults.contains(SessionStore::kAccountKey));
    EXPECT_EQ(auth->sessionToken(), std::nullopt);
}

TEST_F(AuthManagerTest, ReadsTheCredentialStoreOnceWithoutBlockingTheStart) {
    const std::string token = storeSession();
    // The slow store keeps the read under way long enough for the Checking state to be seen.
    credentials->delay = std::chrono::milliseconds(50);
    WatchedAuth auth;
    // Built by hand because makeAuth waits until Checking is over, which is the very state this
    // test looks at.
    auth.auth = std::make_unique<AuthManager>(AuthManager::Dependencies{
        config(), credentials, &defaults, test::freshDirectory("auth-legacy") / "session.token",
        [](const QUrl&) { return false; }});
    auth.refreshed = std::make_unique<QSignalSpy>(auth.auth.get(), &AuthManager::refreshFinished);
    EXPECT_EQ(auth->status(), AuthManager::Status::Checking) << "construction returns before the store answers";
    EXPECT_EQ(auth->sessionToken(), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return auth->status() == AuthManager::Status::SignedIn; }, 30000));
    // Repeated questions are answered from memory; the count below stays at one read even after
    // the refresh.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(auth->sessionToken(), token);
    settle(auth);
    EXPECT_EQ(std::count(credentials->calls.begin(), credentials->calls.end(), "read"), 1);
}

TEST_F(AuthManagerTest, ASaveOnItsWayReachesTheStoreBeforeTheManagerGoes) {
    const std::string token = storeSession();
    // The delay must be set before the manager starts, so that the save made after the refresh is
    // still being written when the manager is destroyed.
    credentials->delay = std::chrono::milliseconds(500);
    WatchedAuth auth = makeAuth();
    settle(auth);  // the refresh saved the session again; the store takes half a second to write it
    auth.refreshed.reset();
    // The calls are counted right after this line with no further waiting, so the destructor
    // itself must see the pending write through. If it dropped the write, a token saved just
    // before quitting would be lost.
    auth.auth.reset();
    EXPECT_EQ(std::count(credentials->calls.begin(), credentials->calls.end(), "write " + token), 1);
}

TEST_F(AuthManagerTest, SigningOutWhileTheStoreIsReadStaysSignedOut) {
    storeSession();
    credentials->delay = std::chrono::milliseconds(50);
    auto auth = std::make_unique<AuthManager>(AuthManager::Dependencies{
        config(), credentials, &defaults, test::freshDirectory("auth-legacy") / "session.token",
        [](const QUrl&) { return false; }});
    // Called before the event loop has run again, so the answer to the read is still to come and
    // finds the user signed out.
    auth->signOut();
    // The read's continuation runs as soon as it answers, before the wait looks again.
    ASSERT_TRUE(test::waitFor([&] { return credentials->calls.size() >= 2; }, 30000));
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut) << "the late read does not sign back in";
    EXPECT_EQ(storedToken(), std::nullopt);
    // A read that arrives too late must not start a refresh either, since that would send the
    // token of a session the user has ended.
    EXPECT_TRUE(service.requests("GET", "/v1/me").empty());
}

TEST_F(AuthManagerTest, OtherRefreshFailuresKeepTheSession) {
    const std::string token = storeSession();
    service.script("GET", "/v1/me", 500, R"({"message":"down"})");
    auto auth = makeAuth();
    // The scripted 500 has to go to the start-up refresh. Without this wait the refresh below
    // could take it instead.
    ASSERT_TRUE(waitForRequests("GET", "/v1/me", 1));
    QCoro::waitFor(auth->refresh());  // the service answers normally now
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);

    // From here on no service can be reached. Neither this nor the 500 ends the session or leaves
    // a message, unlike the 401 in the first test, so a user without a network stays signed in.
    test::ScopedEnvironment offline("VELMORA_API", test::kUnreachableService);
    QCoro::waitFor(auth->refresh());
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedIn);
    EXPECT_EQ(auth->sessionToken(), token);
    EXPECT_FALSE(auth->errorMessage());
}

TEST_F(AuthManagerTest, AnExpiredOrUnconfiguredSessionRestoresSignedOutWithoutARequest) {
    const std::string token = storeSession(-3600);
    auto auth = makeAuth();
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
    EXPECT_EQ(auth->sessionToken(), std::nullopt) << "a stored token is not handed out while signed out";
    EXPECT_EQ(storedToken(), token) << "the store is left as it was";

    // This session is valid again, so the placeholder client is the one reason left for restoring
    // signed out.
    storeSession();
    auto unconfigured = makeAuth(AppConfig{service.baseURL(), "REPLACE_ME"});
    EXPECT_EQ(unconfigured->status(), AuthManager::Status::SignedOut);
    QCoro::waitFor(unconfigured->refresh());  // a request sent would be answered before this returns
    // Nothing has cleared the record, so this covers the expired session above as well.
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(AuthManagerTest, TermsCountLocallyEvenOffline) {
    storeSession();
    auto auth = makeAuth();
    settle(auth);
    {
        // The block limits the outage to the first acceptance; the calls after it reach the
        // service again.
        test::ScopedEnvironment offline("VELMORA_API", test::kUnreachableService);
        QCoro::waitFor(auth->acceptTerms(std::nullopt));
    }
    // The acceptance counts although it could not be sent, and no error is shown for it, so a user
    // without a network can still go on.
    EXPECT_EQ(auth->state().account->termsVersion, "2026-12-03");
    EXPECT_EQ(auth->state().account->emailNews, std::nullopt) << "no choice given keeps the stored one";
    EXPECT_FALSE(auth->errorMessage());

    QCoro::waitFor(auth->acceptTerms(std::nullopt));
    QCoro::waitFor(auth->acceptTerms(true));
    const auto posts = service.requests("POST", "/v1/me/terms");
    // The offline attempt never reached the service, so only the two later calls are in the
    // record.
    ASSERT_EQ(posts.size(), 2u);
    // Without a choice the emailNews key is left out entirely; a null or false would tell the
    // service something the user did not say.
    EXPECT_EQ(json::parse(posts[0]["body"].get<std::string>()).value(), (json::Json{{"version", "2026-12-03"}}));
    EXPECT_EQ(json::parse(posts[1]["body"].get<std::string>()).value(),
              (json::Json{{"version", "2026-12-03"}, {"emailNews", true}}));
    // The choice must also be in the stored account, because that copy is what the next start
    // restores.
    EXPECT_EQ(json::fromJson<Account>(*defaults.json(SessionStore::kAccountKey))->emailNews, true);
}

TEST_F(AuthManagerTest, EmailNewsTakesTheServicesValueAndReportsFailures) {
    storeSession();
    auto auth = makeAuth();
    settle(auth);
    // The service answers false to a request for true, so the check below can pass only if the
    // answer is used and not the value asked for.
    service.script("PUT", "/v1/me/email-news", 200, R"({"ok":true,"emailNews":false})");
    QCoro::waitFor(auth->setEmailNews(true));
    EXPECT_EQ(auth->state().account->emailNews, false);

    service.script("PUT", "/v1/me/email-news", 503, R"({"message":"bảo trì"})");
    // An answer from the service is shown with its status and message, while the network failure
    // further down names the action that did not succeed.
    QCoro::waitFor(auth->setEmailNews(true));
    EXPECT_EQ(auth->errorMessage(), "Máy chủ báo lỗi (503): bảo trì");

    test::ScopedEnvironment offline("VELMORA_API", test::kUnreachableService);
    QCoro::waitFor(auth->setEmailNews(true));
    EXPECT_EQ(auth->errorMessage(), "Chưa lưu được lựa chọn nhận email — kiểm tra mạng");
    // Two failed attempts to switch it on have left the last value confirmed by the service in
    // place.
    EXPECT_EQ(auth->state().account->emailNews, false);
}

// The start-up refresh is held at the service while the user changes the account; its reply,
// written before the change, then arrives last.
TEST_F(AuthManagerTest, ARefreshReplyOlderThanTheUsersChangeDoesNotUndoIt) {
    const struct {
        const char* why;
        std::function<void(AuthManager&)> change;
        std::function<void(const Account&)> check;
    } cases[] = {
        {"no change meanwhile: the reply is the newest word", [](AuthManager&) {},
         [](const Account& a) { EXPECT_EQ(a.name, "Bình"); }},
        {"e-mail news switched on meanwhile", [](AuthManager& auth) { QCoro::waitFor(auth.setEmailNews(true)); },
         [](const Account& a) {
             // The late reply carries the name "Bình", so a missing name shows that the whole
             // reply was dropped and not merged field by field.
             EXPECT_EQ(a.emailNews, true);
             EXPECT_EQ(a.name, std::nullopt);
         }},
        {"terms accepted meanwhile", [](AuthManager& auth) { QCoro::waitFor(auth.acceptTerms(std::nullopt)); },
         [](const Account& a) { EXPECT_EQ(a.termsVersion, AuthManager::kTermsVersion); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        storeSession();
        auto before = json::fromJson<Account>(*defaults.json(SessionStore::kAccountKey)).value();
        // The checks mean something only if the stored account differs from the reply and from the
        // change: no name yet, and terms that are not the current ones.
        ASSERT_EQ(before.name, std::nullopt);
        ASSERT_NE(before.termsVersion, AuthManager::kTermsVersion);
        before.name = "Bình";
        // The opposite of what the second row sets, so a late reply that was wrongly applied would
        // show.
        before.emailNews = false;
        // The hold must be in place before makeAuth, which starts the refresh that is to be
        // caught.
        service.hold("refresh", "GET", "/v1/me", 200, json::Json{{"user", json::toJson(before).value()}}.dump());
        auto auth = makeAuth();
        // The change runs to its end, its own request included, while the refresh is still held;
        // only then is the older reply released.
        c.change(*auth);
        service.release("refresh");
        settle(auth);
        ASSERT_EQ(auth->status(), AuthManager::Status::SignedIn);
        c.check(*auth->state().account);
        // The stored copy is checked too, or an outdated account could come back at the next
        // start.
        c.check(json::fromJson<Account>(*defaults.json(SessionStore::kAccountKey)).value());
    }
}

TEST_F(AuthManagerTest, DeletingTheAccountEndsTheSession) {
    auto signedOut = makeAuth();
    // Nothing is stored yet, so this manager is signed out: deleting reports false and leaves no
    // message.
    EXPECT_FALSE(QCoro::waitFor(signedOut->deleteAccount()));
    EXPECT_FALSE(signedOut->errorMessage());

    storeSession();
    auto auth = makeAuth();
    settle(auth);
    {
        test::ScopedEnvironment offline("VELMORA_API", test::kUnreachableService);
        EXPECT_FALSE(QCoro::waitFor(auth->deleteAccount()));
        EXPECT_EQ(auth->errorMessage(), "Chưa xoá được tài khoản — kiểm tra mạng");
    }
    // The same manager succeeds without signing in again, so the failed attempt must have kept the
    // session.
    EXPECT_TRUE(QCoro::waitFor(auth->deleteAccount()));
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
    // The notice of success also travels through errorMessage, so a text there does not always
    // mean that something failed.
    EXPECT_EQ(auth->errorMessage(), "Đã xoá tài khoản và toàn bộ dữ liệu trên máy chủ.");
    EXPECT_EQ(storedToken(), std::nullopt);
    // Asks the service itself for its users, so the account is known to be gone there and not just
    // on this side.
    EXPECT_TRUE(service.call("GET", "/test/users").empty());
}

TEST_F(AuthManagerTest, SigningOutClearsEverythingAndSendsNothing) {
    storeSession();
    // The start-up refresh's reply, the valid account, waits until the test has signed out.
    service.hold("refresh", "GET", "/v1/me");
    auto auth = makeAuth();
    auth->signOut();
    EXPECT_TRUE(auth.refreshed->isEmpty()) << "the refresh is still on its way";
    service.release("refresh");
    // The refresh reports its end even though the session is over, which gives the test a sure
    // point after which the late reply has been handled.
    settle(auth);
    EXPECT_EQ(service.requests("GET", "/v1/me").size(), 1u) << "the held reply is the one that came";
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut) << "a late refresh reply does not sign back in";
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_FALSE(defaults.contains(SessionStore::kAccountKey));

    service.clearRequests();
    storeSession();
    // makeAuth finishes before the assignment destroys the old manager, so for a moment both exist
    // on the same stores.
    auth = makeAuth();
    settle(auth);
    // The new manager's own refresh is in the record by now; clearing it leaves only what signing
    // out might send.
    service.clearRequests();
    auth->signOut();
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_FALSE(defaults.contains(SessionStore::kAccountKey));
    // Asked before the record is read, because a request still on its way would not have been
    // recorded yet.
    EXPECT_FALSE(requestsUnderWay()) << "signing out sends nothing";
    EXPECT_TRUE(service.requests().empty());
}

}  // namespace
}  // namespace velmora
