/*
 * Exercises the zip download of a whole album and the links and button that open the albums on the
 * web, against the test service. A download goes from start() until downloading() turns false: a
 * 200 with its full body replaces the chosen file and reveals it, while a failure leaves the old
 * file and sets error(). The web button asks the service for a code and puts it after the plain
 * link, or opens the plain link alone when it gets none. Both need the engine's session, which the
 * tests remove through the token override. The service logs requests for the whole test, so the
 * log is cleared before requests are counted.
 */
#include "AlbumDetailFixture.h"
#include "nimbra/AlbumZipState.h"
#include "nimbra/WebAlbums.h"
#include "nimbra/WebOpenState.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <fstream>

namespace velmora::test {
namespace {

using ui::AlbumZipState;
using ui::WebOpenState;

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened reads as an empty string, so a missing file fails the comparisons rather than
// throwing.
std::string zipTestRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An output stream does not create directories, so they are made first. The stream is a temporary
// and closes at the end of its statement, so the bytes are in the file on return; older contents
// are replaced.
void zipTestWrite(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(AlbumZipState, NamesTheFileAfterTheTitleAndReadsRefusals) {
    // A slash would split the name into a folder and a file, so it becomes a hyphen; the flag for
    // originals adds its ending before ".zip".
    EXPECT_EQ(AlbumZipState::fileName("Cưới 12/5", false), QStringLiteral("Cưới 12-5.zip"));
    EXPECT_EQ(AlbumZipState::fileName("Cưới 12/5", true), QStringLiteral("Cưới 12-5 - bản gốc.zip"));
    struct Case {
        int status;
        QByteArray body;
        std::string message;
    };
    const QByteArray html = "<html>" + QByteArray(2000, 'x') + "</html>";
    // A JSON message comes first, then a short plain text as it stands. A long page, an empty body
    // or bytes that are not UTF-8 give the general sentence with the status. 201 is in the list
    // because a success other than 200 is read as a refusal too.
    for (const Case& c : std::vector<Case>{{403, R"({"message": "Album bị khoá"})", "Album bị khoá"},
                                           {403, "Album bị khoá", "Album bị khoá"},
                                           {500, html, "Máy chủ báo lỗi (500)"},
                                           {502, "", "Máy chủ báo lỗi (502)"},
                                           {400, "\xff\xfe bad", "Máy chủ báo lỗi (400)"},
                                           {201, "created", "created"}})
        EXPECT_EQ(AlbumZipState::refusalMessage(c.status, c.body), c.message)
            << c.status << " " << c.body.left(20).data();
}

// A live album "gz" whose zip is a 3 MB file of random bytes, the detail over it, and the place
// the photographer chose, where an older file of that name already is.
class AlbumZipTest : public AlbumDetailTest {
protected:
    // The base set-up must run first, as it provides the folder, the service, the token and the
    // selection used below.
    void SetUp() override {
        AlbumDetailTest::SetUp();
        // 3 << 20 is 3,145,728 bytes, well above the 1 << 20 after which the drop case cuts the
        // connection, so that cut lands in the middle of the body.
        std::string bytes(3 << 20, '\0');
        // The fixed seed gives the same bytes in each run. They run over 0 to 255, so zero bytes
        // and line ends are among them and a text-mode copy would show.
        QRandomGenerator random(7);
        for (char& b : bytes) b = char(random.bounded(256));
        zipTestWrite(folder / "service" / "album.zip", bytes);
        zipBytes = bytes;
        service.call("POST", "/test/galleries",
                     {{"token", token},
                      {"gallery", {{"id", "gz"}, {"title", "Cưới 12/5"}, {"live", true}, {"full", true}}},
                      {"photos", {{{"n", "1.jpg"}}}},
                      {"zipFile", (folder / "service" / "album.zip").string()}});
        // The album was put straight into the service, so the selection has to fetch its list
        // again before the detail can find "gz".
        QCoro::waitFor(selection.refreshGalleries());
        chosen = folder / "saved" / "Cưới 12-5.zip";
        zipTestWrite(chosen, "an older file");
    }
    // An ASSERT in here leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // without that they would go on and dereference a missing zip state.
    void openZip(AlbumDetailState& state) {
        state.setDependencies({.selection = &selection,
                               .studio = &studio,
                               .uploads = &uploads,
                               .clock = &clock,
                               .reveal = [this](const std::filesystem::path& file) { revealed.push_back(file); }});
        handParts(state, library.get());
        state.setAlbumId(QStringLiteral("gz"));
        // The spy must be in place before appear() starts the loading, or an early signal would be
        // missed and the wait would run its full 30 seconds.
        QSignalSpy loaded(&state, &AlbumDetailState::loaded);
        state.appear();
        ASSERT_TRUE(loaded.wait(30000));
        ASSERT_TRUE(state.zip());
    }
    // Starts a download to `chosen` and waits for its end.
    void download(AlbumZipState& zip, bool full = false) {
        zip.start(QUrl::fromLocalFile(QString::fromStdString(chosen.string())), full);
        // start() has to mark the download as running before it returns, as no event loop turns
        // between the two lines. A start that is refused or fails at once therefore does not suit
        // this helper.
        EXPECT_TRUE(zip.downloading());
        EXPECT_EQ(zip.label(), QStringLiteral("Đang tải album…"));
        ASSERT_TRUE(eventually([&] { return !zip.downloading(); }));
    }
    // Lists all that lies beside the chosen file, so a temporary file left behind shows up as a
    // second entry.
    std::vector<std::filesystem::path> savedFolder() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(chosen.parent_path()))
            files.push_back(entry.path());
        return files;
    }
    std::string zipBytes;
    // Tests may point this elsewhere; download() and savedFolder() follow its present value.
    std::filesystem::path chosen;
    std::vector<std::filesystem::path> revealed;
};

TEST_F(AlbumZipTest, A200BodyReplacesTheChosenFileByteForByteAndShowsIt) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(openZip(state));
    AlbumZipState& zip = *state.zip();
    EXPECT_TRUE(zip.offersOriginals());
    EXPECT_EQ(zip.proposedFile(true).fileName(), QStringLiteral("Cưới 12-5 - bản gốc.zip"));
    EXPECT_EQ(zip.label(), QStringLiteral("Tải cả album (.zip)"));
    service.clearRequests();
    // The 300 ms delay keeps the first download running while the second start() is made; passOn
    // then lets the service give its real answer.
    service.call("POST", "/test/script",
                 {{"method", "GET"}, {"path", "/v1/gallery/gz/zip"}, {"delayMs", 300}, {"passOn", true}});
    zip.start(QUrl::fromLocalFile(QString::fromStdString(chosen.string())), false);
    ASSERT_TRUE(zip.downloading());
    zip.start(QUrl::fromLocalFile(QString::fromStdString(chosen.string())), true);  // a slow one runs: ignored
    ASSERT_TRUE(eventually([&] { return !zip.downloading(); }));
    EXPECT_EQ(zip.error(), QString());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings of 3 MB on a failure.
    EXPECT_TRUE(zipTestRead(chosen) == zipBytes) << "saved byte for byte";
    EXPECT_EQ(revealed, std::vector<std::filesystem::path>{chosen});
    EXPECT_EQ(savedFolder(), std::vector<std::filesystem::path>{chosen}) << "no temporary file is left";
    const auto calls = service.requests("GET", "/v1/gallery/gz/zip");
    ASSERT_EQ(calls.size(), 1u);
    // The ignored start() asked for originals, so one request without "?full=1" shows that it
    // neither sent anything nor changed the running download.
    EXPECT_EQ(calls[0]["target"], "/v1/gallery/gz/zip");
    EXPECT_EQ(calls[0]["authorization"], "Bearer " + token);

    // Once a download has ended the same state takes a new one, here over the file just saved.
    ASSERT_NO_FATAL_FAILURE(download(zip, true));
    EXPECT_EQ(service.requests("GET", "/v1/gallery/gz/zip").back()["target"], "/v1/gallery/gz/zip?full=1");
}

TEST_F(AlbumZipTest, RefusalsAndADropMidBodyLeaveTheOldFileAsItWas) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(openZip(state));
    AlbumZipState& zip = *state.zip();
    struct Case {
        std::string name;
        std::function<void()> fault;
        QString error;
    };
    const std::string html = "<html><body>" + std::string(2000, 'x') + "</body></html>";
    // In the 201 case the body must be shown as the message and not saved as a zip. In the drop
    // case the status is 200 and a third of the file arrives, 1,048,576 of 3,145,728 bytes, so a
    // good status alone must not replace the old file.
    const std::vector<Case> cases{
        {"locked", [&] { service.script("GET", "/v1/gallery/gz/zip", 403, R"({"message": "Album bị khoá"})"); },
         QStringLiteral("Album bị khoá")},
        {"server page", [&] { service.script("GET", "/v1/gallery/gz/zip", 500, html); },
         QStringLiteral("Máy chủ báo lỗi (500)")},
        {"201", [&] { service.script("GET", "/v1/gallery/gz/zip", 201, "not yet"); }, QStringLiteral("not yet")},
        {"drop",
         [&] {
             service.call("POST", "/test/script",
                          {{"method", "GET"},
                           {"path", "/v1/gallery/gz/zip"},
                           {"status", 200},
                           {"contentType", "application/zip"},
                           {"bodyFile", (folder / "service" / "album.zip").string()},
                           {"dropAfterBytes", 1 << 20}});
         },
         QStringLiteral("Chưa tải được album — kiểm tra mạng")},
    };
    // One state goes through all the faults, so each error has to replace the one before, and a
    // failed download must leave it ready for the next.
    for (const Case& c : cases) {
        c.fault();
        ASSERT_NO_FATAL_FAILURE(download(zip)) << c.name;
        EXPECT_EQ(zip.error(), c.error) << c.name;
        EXPECT_EQ(zipTestRead(chosen), "an older file") << c.name;
        EXPECT_EQ(savedFolder(), std::vector<std::filesystem::path>{chosen}) << c.name;
    }
    EXPECT_TRUE(revealed.empty());

    // A place that cannot be written says so, not the network.
    chosen = folder / "saved" / "no such folder" / "x.zip";
    // The parent folder does not exist and is not made. The end state is what counts here;
    // download() would also demand a running download right after start().
    zip.start(QUrl::fromLocalFile(QString::fromStdString(chosen.string())), false);
    ASSERT_TRUE(eventually([&] { return !zip.downloading(); }));
    EXPECT_EQ(zip.error(), QStringLiteral("Không lưu được file zip — kiểm tra chỗ lưu và dung lượng ổ đĩa"));

    // Signed out: nothing is sent and nothing shows.
    engine->setTokenOverride(std::nullopt);
    service.clearRequests();
    // Back to a place that can be written, so the missing session is what stops this start().
    chosen = folder / "saved" / "Cưới 12-5.zip";
    zip.start(QUrl::fromLocalFile(QString::fromStdString(chosen.string())), false);
    EXPECT_FALSE(zip.downloading());
    EXPECT_TRUE(service.requests("GET", "/v1/gallery/gz/zip").empty());
}

class WebAlbumsTest : public ServiceFixture {};

TEST_F(WebAlbumsTest, PlainLinksEscapeAllButLettersAndDigits) {
    // The page's address is taken from the code, so the checks below do not depend on the host
    // that is set.
    const QString page = ui::webalbums::link(std::nullopt).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(page.endsWith(QStringLiteral("/albums"))) << page.toStdString();
    EXPECT_EQ(ui::webalbums::link("abc123").toString(QUrl::FullyEncoded), page + QStringLiteral("?album=abc123"));
    // linkText() escapes the dot as well, as %2E, while the URL form shows it plain, because QUrl
    // decodes escapes of characters that never needed them. The two texts differ for an album with
    // a dot in its id.
    EXPECT_EQ(ui::webalbums::linkText("a b/c.d"), page + QStringLiteral("?album=a%20b%2Fc%2Ed"));
    EXPECT_EQ(ui::webalbums::link("a b/c.d").toString(QUrl::FullyEncoded), page + QStringLiteral("?album=a%20b%2Fc.d"))
        << "the same address for the browser";
}

class WebOpenTest : public AlbumDetailTest {
protected:
    // The callbacks capture the fixture and write to its vectors, so the button must not outlive
    // the test. The token is asked for through the engine at each call, which lets a test sign out
    // after the button is built.
    std::unique_ptr<WebOpenState> button(std::optional<std::string> album) {
        auto state = std::make_unique<WebOpenState>(WebOpenState::Dependencies{
            .token = [this] { return engine->token(); },
            .open = [this](const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded)); },
            .copy = [this](const QString& link) { copied.push_back(link); },
            .tell = [this](std::string text) { told.push_back(text); }});
        state->setAlbum(std::move(album));
        return state;
    }
    // Waits for a new address as well as for the end of opening(), so an address opened earlier in
    // the test cannot pass for this one.
    void openAndWait(WebOpenState& web) {
        const auto before = opened.size();
        web.open();
        ASSERT_TRUE(eventually([&] { return opened.size() > before && !web.opening(); }));
    }
    std::vector<QString> opened, copied;
    std::vector<std::string> told;
};

TEST_F(WebOpenTest, OpensSignedInWithTheCodeAndFallsBackToThePlainLink) {
    const auto web = button("a/b");
    // "a/b" has no dot, so linkText() and the encoded URL are the same text and can be compared
    // directly below.
    const QString plain = ui::webalbums::linkText("a/b");
    EXPECT_TRUE(plain.endsWith(QStringLiteral("?album=a%2Fb")));
    EXPECT_EQ(web->label(), QStringLiteral("Xem trên web"));

    service.script("POST", "/v1/auth/handoff", 200, R"({"code": "x1"})");
    service.clearRequests();
    web->open();
    EXPECT_EQ(web->label(), QStringLiteral("Đang mở…"));
    web->open();  // a second click while the first fetches
    ASSERT_TRUE(eventually([&] { return !web->opening(); }));
    ASSERT_EQ(opened.size(), 1u);
    // The code stands in the fragment, after the #, which a browser does not send to the server
    // with the page request.
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("?album=a%2Fb#h=x1"))) << opened[0].toStdString();
    const auto calls = service.requests("POST", "/v1/auth/handoff");
    ASSERT_EQ(calls.size(), 1u) << "one fetch per click";
    EXPECT_EQ(calls[0]["authorization"], "Bearer " + token) << "the override is the session";

    // The service's own codes work the same way.
    ASSERT_NO_FATAL_FAILURE(openAndWait(*web));
    // The scripted answer served the first fetch; this one gets a code made by the service, which
    // starts with "h-".
    EXPECT_TRUE(opened.back().startsWith(plain + QStringLiteral("#h=h-")));

    // A refusal, JSON without a code and a body that is not JSON. Opening must survive all three,
    // so the 200 status is not enough to count as a code.
    for (auto fault : std::vector<std::pair<int, std::string>>{
             {401, R"({"error": "unauthorized"})"}, {200, "null"}, {200, "not json"}}) {
        service.script("POST", "/v1/auth/handoff", fault.first, fault.second);
        ASSERT_NO_FATAL_FAILURE(openAndWait(*web));
        EXPECT_EQ(opened.back(), plain) << fault.first << " " << fault.second;
    }

    engine->setTokenOverride(std::nullopt);
    service.clearRequests();
    ASSERT_NO_FATAL_FAILURE(openAndWait(*web));
    EXPECT_EQ(opened.back(), plain);
    EXPECT_TRUE(service.requests("POST", "/v1/auth/handoff").empty()) << "without a session nothing is asked";

    // Copying gives the plain link without a code, which is why the message says that a sign-in is
    // needed when it is opened.
    web->copyLink();
    EXPECT_EQ(copied, std::vector<QString>{plain});
    EXPECT_EQ(told, std::vector<std::string>{"Đã chép link quản lý (đăng nhập lại khi mở)"});
}

// The album detail's header carries the web button (opening through the detail's link opener)
// and the zip button of a live album.
TEST_F(AlbumDetailScreenTest, TheHeaderOffersTheWebAlbumsAndTheZip) {
    QmlHarness ui{QSize(1100, 800)};
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    EXPECT_TRUE(ui.item("webOpen")->isVisible());
    EXPECT_TRUE(ui.item("zipButton")->isVisible());
    EXPECT_EQ(ui.item("zipButton")->property("text").toString(), QStringLiteral("Tải cả album (.zip)"));
    ASSERT_TRUE(detail->web());
    // The tip names the host that the link leads to, here the local test service.
    EXPECT_TRUE(detail->web()->tip().startsWith(QStringLiteral("Mở trên 127.0.0.1")));
}

}  // namespace
}  // namespace velmora::test
