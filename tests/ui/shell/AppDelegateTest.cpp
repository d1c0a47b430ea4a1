/*
 * Checks how files and links reach the library, whether as launch arguments, from a second launch
 * or by a direct call. AppDelegate holds URLs until setLibrary() gives it a Library,
 * SingleInstance carries them over a local socket, and the importer either opens a known photo or
 * gathers other files in one pending request. The socket tests keep sender and receiver in one
 * process, so this thread's event loop has to turn while a message is under way. Tests that build
 * a Library set VELMORA_CATALOG first and unset it last, because the environment belongs to the
 * whole process.
 */
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "shell/AppDelegate.h"
#include "shell/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <future>

namespace velmora {
namespace {

QString socketName(const char* test) {
    // The name is a file path in the test's directory, which lets the left-over socket test put a
    // file there before it claims the name.
    return QString::fromStdString((test::freshDirectory(test) / "app.socket").string());
}

// Forwards from another thread: the running instance answers on this thread's event loop.
bool forwardWhileTurning(const QString& name, const QList<QUrl>& urls) {
    // std::launch::async forces a real thread; a deferred task would never report ready and the
    // loop below would not end. The reference captures hold because get() returns only after the
    // thread has finished.
    auto forwarded = std::async(std::launch::async, [&] { return SingleInstance::forward(name, urls); });
    while (forwarded.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return forwarded.get();
}

TEST(AppDelegateTest, URLsBeforeTheLibraryWaitAndOpenInOneBatch) {
    std::vector<QList<QUrl>> batches;
    // The handler records each call instead of opening anything, so the size of batches is the
    // number of times the delegate handed URLs over.
    AppDelegate delegate([&](Library&, const QList<QUrl>& urls) { batches.push_back(urls); });
    QSignalSpy activations(&delegate, &AppDelegate::activationRequested);
    const QUrl first = QUrl::fromLocalFile("/photos/a.jpg");
    const QUrl second = QUrl::fromLocalFile("/photos/b.jpg");
    const QUrl link("velmora-photo://album/abc-123?step=raw");

    delegate.receive({});
    EXPECT_EQ(activations.count(), 0) << "an empty list brings nothing to the front";
    delegate.receive({first});
    delegate.receive({second, link});
    // Each non-empty arrival asks for activation even while its URLs wait: two calls, three URLs,
    // two signals.
    EXPECT_EQ(activations.count(), 2);
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(delegate.waitingURLs(), (QList<QUrl>{first, second, link}));

    // setenv() copies the string, so the temporary path may die at the end of this statement.
    setenv("VELMORA_CATALOG", (test::freshDirectory("delegate") / "catalog.glintcat.json").c_str(), 1);
    Library library;
    delegate.setLibrary(&library);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (QList<QUrl>{first, second, link}));
    EXPECT_TRUE(delegate.waitingURLs().isEmpty());

    delegate.receive({first});
    ASSERT_EQ(batches.size(), 2u) << "once the library exists, each arrival opens at once";
    unsetenv("VELMORA_CATALOG");
}

TEST(AppDelegateTest, LaunchArgumentsGiveTheirFilesAndLinks) {
    const auto folder = test::freshDirectory("arguments");
    // The temporary stream closes at the end of the statement, so the file exists before the
    // arguments are looked at. Its content is no image: being listed does not depend on decoding.
    std::ofstream(folder / "shot.jpg") << "x";
    const QString photo = QString::fromStdString((folder / "shot.jpg").string());
    // Two of the nine entries are expected back: the photo on disk and the link. 900x600,
    // missing.jpg and out.png name no file made here.
    const QStringList arguments = {
        "velmora",    "--window", "900x600", photo, "--phone", "missing.jpg", "velmora-photo://album/xyz",
        "--snapshot", "out.png"};
    EXPECT_EQ(AppDelegate::openableArguments(arguments),
              (QList<QUrl>{QUrl::fromLocalFile(photo), QUrl("velmora-photo://album/xyz")}));

    // This folder exists, so a missing path cannot be the reason it is left out of the result.
    const QString out = QString::fromStdString(folder.string());
    EXPECT_EQ(AppDelegate::openableArguments({"velmora", "--edit", photo, "--test-export-jobs", out}),
              QList<QUrl>{QUrl::fromLocalFile(photo)})
        << "--edit takes no value; the export test's folder is its own";
    // The photo is passed three times and expected once: the two after --edit-photos are dropped,
    // while the one after --project counts.
    EXPECT_EQ(
        AppDelegate::openableArguments({"velmora", "--edit-photos", photo, photo, "--test-sync", "--project", photo}),
        QList<QUrl>{QUrl::fromLocalFile(photo)})
        << "the self-test's photos up to the next flag are its own";
}

TEST(SingleInstanceTest, ASecondLaunchForwardsToTheFirst) {
    const QString name = socketName("forward");
    SingleInstance first(name);
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.isPrimary());
    SingleInstance second(name);
    EXPECT_FALSE(second.claim()) << "the name is taken while the first one runs";

    QSignalSpy received(&first, &SingleInstance::received);
    // The space and the accented letter check that a file name survives the trip through the
    // socket unchanged.
    const QList<QUrl> urls = {QUrl::fromLocalFile("/photos/ảnh 1.jpg"), QUrl("velmora-photo://album/abc")};
    ASSERT_TRUE(forwardWhileTurning(name, urls));
    // Nothing waits between the forward and this count, so the signal has to be emitted by the
    // time the forward has reported success.
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received[0][0].value<QList<QUrl>>(), urls);

    first.release();
    // Called directly on this thread: with no instance left to answer, the event loop need not
    // turn.
    EXPECT_FALSE(SingleInstance::forward(name, urls, 300)) << "nobody listens after a release";
    // This is the object whose claim failed above, so a refused claim must leave it able to try
    // again.
    EXPECT_TRUE(second.claim()) << "a released name is free for the next process";
}

// Any process of the user can write to the socket: a message of another shape opens nothing, and
// entries that are no address are skipped.
TEST(SingleInstanceTest, AMessageOfAnotherShapeOpensNothingButItsAddresses) {
    const QString name = socketName("shapes");
    SingleInstance instance(name);
    ASSERT_TRUE(instance.claim());
    QSignalSpy received(&instance, &SingleInstance::received);
    // Only an object whose "open" is an array gives URLs. In the fifth case one of five entries
    // survives; in the last, text after the closing brace voids the whole message, including its
    // valid link.
    const struct {
        const char* message;
        QList<QUrl> opened;
    } cases[] = {
        {"not json", {}},
        {"[\"velmora-photo://album/a\"]", {}},
        {"{\"open\": \"velmora-photo://album/a\"}", {}},
        {"{\"other\": [\"velmora-photo://album/a\"]}", {}},
        {"{\"open\": [1, null, \"\", \"velmora-photo://album/a\", {\"x\": 1}]}", {QUrl("velmora-photo://album/a")}},
        {"{\"open\": [\"velmora-photo://album/a\"]} trailing", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Emptying the spy makes the count of 1 below belong to this case alone.
        received.clear();
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(QByteArray(c.message) + '\n');
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
        // qWaitFor turns the event loop that the instance reads on. A refused message must still
        // emit received, with an empty list, or the wait would run out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 10000));
        EXPECT_EQ(received[0][0].value<QList<QUrl>>(), c.opened);
    }
}

TEST(SingleInstanceTest, ALeftOverSocketFileDoesNotBlockTheNextClaim) {
    const QString name = socketName("stale");
    // Binding a local socket fails when its path already exists, so claim() has to get past this
    // file, behind which nobody listens.
    std::ofstream(name.toStdString()) << "";
    SingleInstance instance(name);
    EXPECT_TRUE(instance.claim());
    EXPECT_TRUE(instance.isPrimary());
}

// A file and a link given to a second launch reach the running app's library: the link before
// the library exists waits; the file, not yet in the library, becomes a pending request.
TEST(SingleInstanceTest, ForwardedFilesReachTheRunningLibrary) {
    const auto folder = test::freshDirectory("running");
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    const QString name = socketName("running-socket");
    SingleInstance instance(name);
    ASSERT_TRUE(instance.claim());
    auto options = test::appOptions({"velmora"});
    // The app gets a plain pointer, so the instance is declared before the app and outlives it.
    options.instance = &instance;
    VelmoraApp app(std::move(options));

    std::ofstream(folder / "new.jpg") << "x";
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString((folder / "new.jpg").string()));
    ASSERT_TRUE(forwardWhileTurning(name, {file, QUrl("velmora-photo://album/abc")}));
    EXPECT_EQ(app.delegate().waitingURLs().size(), 2) << "no library yet: the URLs wait";
    // The app already has a Library object here; the delegate is handed it only in the course of
    // start().
    EXPECT_FALSE(app.library().importer()->systemOpen());

    QSignalSpy startedUp(&app, &VelmoraApp::startedUp);
    ASSERT_TRUE(app.start());
    // wait() counts only emissions after it is called, so startedUp must come from the event loop
    // once start() has returned.
    ASSERT_TRUE(startedUp.wait(30000));
    EXPECT_TRUE(app.delegate().waitingURLs().isEmpty());
    ASSERT_TRUE(app.library().importer()->systemOpen());
    // Two URLs waited but one is listed: the album link does not become part of the import
    // request.
    EXPECT_EQ(app.library().importer()->systemOpen()->urls, QList<QUrl>{file});

    ASSERT_TRUE(forwardWhileTurning(name, {file}));
    EXPECT_EQ(app.library().importer()->systemOpen()->urls, QList<QUrl>{file})
        << "a file already listed is not added twice";
    unsetenv("VELMORA_CATALOG");
}

TEST(LibraryOpenTest, AKnownPhotoOpensInItsProjectAndOtherFilesWait) {
    const auto folder = test::freshDirectory("known-photo");
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    {
        // The inner block destroys the library before the variable is unset.
        Library library;
        // No known.jpg is written by this test, so the match has to rest on the registered path
        // and not on file content.
        auto known = std::make_shared<PhotoItem>(Uuid::random(), folder / "known.jpg", EditSettings::neutral(), false);
        library.registerPhoto(known);
        Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
        project.photoIDs = {known->id};
        library.setAlbums({project});

        library.importer()->openFromSystem(
            {QUrl::fromLocalFile(QString::fromStdString((folder / "known.jpg").string()))});
        EXPECT_EQ(library.browsing()->source(), LibrarySource::album(project.id));
        EXPECT_EQ(library.navigation()->screen(), Screen::Project);
        EXPECT_EQ(library.selectionState()->currentID(), known->id);
        EXPECT_EQ(library.selectionState()->selection(), std::set<Uuid>{known->id});
        EXPECT_EQ(library.navigation()->viewMode(), ViewMode::Edit);
        // Opening a known photo leaves no request behind, so the request checked next starts with
        // a and b alone.
        EXPECT_FALSE(library.importer()->systemOpen());

        const QUrl a = QUrl::fromLocalFile("/shoot/a.jpg"), b = QUrl::fromLocalFile("/shoot/b.jpg");
        library.importer()->openFromSystem({a, b});
        ASSERT_TRUE(library.importer()->systemOpen());
        const Uuid request = library.importer()->systemOpen()->id;
        library.importer()->openFromSystem({QUrl::fromLocalFile(QString::fromStdString(folder.string()))});
        library.importer()->openFromSystem({b});
        EXPECT_EQ(library.importer()->systemOpen()->id, request) << "later files join the pending request";
        // Traced: a and b make 2, the folder makes 3, and the repeated b leaves 3.
        EXPECT_EQ(library.importer()->systemOpen()->urls.size(), 3) << "a folder always joins; a listed file does not";
    }
    unsetenv("VELMORA_CATALOG");
}

TEST(LibraryOpenTest, AlbumLinksFollowTheirTwoForms) {
    const std::string web = "albums.velmora.example";
    // Scheme and host ignore case, but the path does not: /Albums/ is refused. The step key is
    // also case-sensitive and its first match wins, so STEP=raw&step=one&step=two gives "one". An
    // id with a dot, a space or an accented letter gives no link.
    const struct {
        const char* url;
        std::optional<Library::AlbumLink> link;
    } cases[] = {
        {"velmora-photo://album/abc-123?step=raw", Library::AlbumLink{"abc-123", "raw"}},
        {"VELMORA-PHOTO://ALBUM/abc", Library::AlbumLink{"abc", std::nullopt}},
        {"velmora-photo://album/a/b", std::nullopt},
        {"velmora-photo://albums/abc", std::nullopt},
        {"velmora-photo://album/", std::nullopt},
        {"https://albums.velmora.example/albums/XYZ_9", Library::AlbumLink{"XYZ_9", std::nullopt}},
        {"https://albums.velmora.example/Albums/XYZ", std::nullopt},
        {"https://albums.velmora.example/albums/XYZ/extra", std::nullopt},
        {"http://albums.velmora.example/albums/XYZ", std::nullopt},
        {"https://elsewhere.example/albums/XYZ", std::nullopt},
        {"velmora-photo://album/a.b", std::nullopt},
        {"velmora-photo://album/a%20b", std::nullopt},
        {"velmora-photo://album/%C3%A1", std::nullopt},
        {"velmora-photo://album/x?STEP=raw&step=one&step=two", Library::AlbumLink{"x", "one"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Library::albumLink(QUrl(c.url), web), c.link);
    }
    // The longest accepted id has 64 characters; the 65th makes the link invalid.
    const std::string id64(64, 'a');
    EXPECT_TRUE(Library::albumLink(QUrl(QString::fromStdString("velmora-photo://album/" + id64)), web));
    EXPECT_FALSE(Library::albumLink(QUrl(QString::fromStdString("velmora-photo://album/" + id64 + "a")), web));
}

}  // namespace
}  // namespace velmora
