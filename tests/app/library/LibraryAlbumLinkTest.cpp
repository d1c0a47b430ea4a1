// Album links opened from the system, against the local test service: the wait for a session on
// the library's loop (a clock the test moves), the album shown in the manager, another account's
// album named by its message, and the wait given up after ten minutes.
#include "LibraryFixture.h"

#include "../service/MemoryCredentialStore.h"
#include "TestService.h"
#include "WaitFor.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/Uploads.h"
#include "service/AuthManager.h"
#include "service/SessionStore.h"
#include "util/UserDefaults.h"

#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Wires a real upload engine and album list to the local service and hands both to a library on a
// loop the test moves by hand. Minutes of waiting for a session therefore pass at once, while
// answers from the service still take real time.
class AlbumLinkTest : public test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        ASSERT_TRUE(service.running());
        token = service.createUser("studio@example.test")["token"];
        // The album belongs to this first user, which is what makes it another account's album in
        // the last test.
        service.call("POST", "/test/galleries", {{"token", token}, {"gallery", {{"id", "abc-123"}}}});
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        link = UploadEngineLink::to(*engine);
        albums = std::make_unique<ClientSelection>(ClientSelection::Dependencies{.engine = link.get()});
        Library::Options options = fastOptions();
        options.loop = &loop;
        options.liveShare = engine.get();
        options.clientSelection = albums.get();
        library = makeLibrary(options);
        library->navigation()->setScreen(Screen::Home);
    }
    void TearDown() override {
        // The library holds plain pointers to the engine and the album list, so it must be gone
        // before either of them.
        library.reset();
        albums.reset();
        engine.reset();
        LibraryFixture::TearDown();
    }

    void open(const char* url) { library->importer()->openFromSystem({QUrl(QString::fromLatin1(url))}); }
    // Until the album list has answered and the library has acted on it.
    bool settled(const std::function<bool()>& done) {
        // The limit is in real time, because the service answers over the network.
        return test::waitFor(
            [&] {
                // Advancing by nothing gives the loop a turn without moving its clock, so polling
                // uses up none of the link's ten minutes.
                loop.advance(0ms);
                return done();
            },
            30000);
    }

    test::TestService service;
    // Declared after the service because its initializer needs the service's address; members are
    // initialized in the order they are declared.
    test::ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    std::string token;
    std::unique_ptr<LiveShare> engine;
    std::unique_ptr<UploadEngineLink> link;
    std::unique_ptr<ClientSelection> albums;
};

TEST_F(AlbumLinkTest, ALinkBeforeTheSignInOpensItsAlbumOnceThereIsASession) {
    open("velmora-photo://album/abc-123?step=raw");
    open("velmora-photo://album/abc-123?step=raw");
    EXPECT_EQ(library->uploads()->waitingLinks(), std::vector<std::string>{"abc-123"}) << "one wait per album";
    // Half of the ten minutes, so the link is still waiting when the token arrives.
    loop.advance(5min);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home) << "nothing without a session";

    engine->setTokenOverride(token);
    // The token alone opens nothing; the waiting link notices it at its next check, one interval
    // later.
    loop.advance(Uploads::kLinkCheck);
    ASSERT_TRUE(settled([&] { return library->navigation()->screen() == Screen::Nimbra; }));
    EXPECT_EQ(library->uploads()->nimbraSelected(), "abc-123");
    EXPECT_EQ(library->uploads()->pendingRawCopy(), "abc-123") << "step=raw asks for the originals copy";
    EXPECT_TRUE(library->uploads()->waitingLinks().empty());

    // Without the step, the album opens and no copy is asked for.
    library->uploads()->setPendingRawCopy(std::nullopt);
    // Back to Home, or the wait below would succeed at once on the screen left by the first link.
    library->navigation()->setScreen(Screen::Home);
    open("velmora-photo://album/abc-123");
    ASSERT_TRUE(settled([&] { return library->navigation()->screen() == Screen::Nimbra; }));
    EXPECT_FALSE(library->uploads()->pendingRawCopy());

    // Links the parser refuses start no wait at all.
    open("velmora-photo://album/a.b");
    // The link before this one differs from a good one by the dot in its id, this one by its host,
    // "albums" instead of "album".
    open("velmora-photo://albums/abc-123");
    EXPECT_TRUE(library->uploads()->waitingLinks().empty());
}

TEST_F(AlbumLinkTest, NoSessionWithinTenMinutesDropsTheLinkSilently) {
    // Cleared first, so the final check sees only messages set during this test.
    library->navigation()->setLastMessage(std::nullopt);
    open("velmora-photo://album/abc-123");
    // Stops one check short of the limit, where the link must still be waiting; the next two
    // intervals carry it past the end.
    loop.advance(Uploads::kLinkCheck * (Uploads::kLinkChecks - 1));
    EXPECT_EQ(library->uploads()->waitingLinks(), std::vector<std::string>{"abc-123"}) << "still waiting";
    loop.advance(Uploads::kLinkCheck * 2);
    EXPECT_TRUE(library->uploads()->waitingLinks().empty());

    // A session that comes too late must not revive the dropped link, and the user is told
    // nothing.
    engine->setTokenOverride(token);
    loop.advance(1min);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    EXPECT_FALSE(library->navigation()->lastMessage());
}

TEST_F(AlbumLinkTest, AnotherAccountsAlbumNamesTheAccountInUse) {
    auto credentials = std::make_shared<test::MemoryCredentialStore>();
    // The random name keeps this account's defaults apart from those of other runs.
    UserDefaults accountDefaults("album-link-account-" + Uuid::random().string());
    const auto user = service.createUser("an@example.test");
    // Token and account are stored before the manager is built, so it starts out with an account
    // and no sign-in page is needed.
    credentials->items[{SessionStore::kService, SessionStore::kTokenItem}] = user["token"];
    accountDefaults.setJson(SessionStore::kAccountKey, user["user"]);
    AuthManager auth(AuthManager::Dependencies{AppConfig{service.baseURL(), "client"}, credentials, &accountDefaults,
                                               folder / "session.token", [](const QUrl&) { return false; }});
    // The engine gets the manager once sign-in is complete, so the link below finds a session.
    ASSERT_TRUE(test::waitFor([&] { return auth.status() == AuthManager::Status::SignedIn; }, 30000));
    engine->setAuth(&auth);

    open("velmora-photo://album/abc-123");
    ASSERT_TRUE(settled([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_EQ(*library->navigation()->lastMessage(),
              "Album này thuộc tài khoản khác — app đang đăng nhập an@example.test. Đăng xuất ở Tài khoản & dịch "
              "vụ để đổi tài khoản.");
    // The message replaces the album: the screen does not change.
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);

    // A failed list says why instead.
    library->navigation()->setLastMessage(std::nullopt);
    // The scripted 500 makes the list itself fail. Whose album it is then cannot be told, so the
    // list's own error is expected instead of the account message.
    service.script("GET", "/v1/gallery", 500, R"({"message":"down"})");
    open("velmora-photo://album/abc-123");
    ASSERT_TRUE(settled([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_EQ(library->navigation()->lastMessage(), albums->error());
    // The manager is local to this test while the engine lives until TearDown, so the engine must
    // let go of it here.
    engine->setAuth(nullptr);
}

}  // namespace
}  // namespace velmora
