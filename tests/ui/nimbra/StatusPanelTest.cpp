// The Nimbra upload tab against the local test service: the album cards and their order, the
// waiting lines, a blocked album, the links of a card, and the way to the album manager.
#include "NimbraPanelFixture.h"

#include "delivery/GalleryRecords.h"
#include "delivery/LiveGallery.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/Uploads.h"
#include "nimbra/NimbraStatusRows.h"
#include "nimbra/NimbraStatusState.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

// Reduces the cards to their ids, so one comparison checks the order, the number and the absence
// of repeats.
std::vector<std::string> ids(const std::vector<ui::StatusCard>& cards) {
    std::vector<std::string> out;
    for (const auto& card : cards) out.push_back(card.id);
    return out;
}

// Builds the links from the id, so a test can tell which album a link came from. The default
// expiry is there for tests that do not look at the order by date.
LiveGallery gallery(const std::string& id, const std::string& expiresAt = "2027-01-30") {
    return LiveGallery{
        .id = id, .link = "https://g.test/pick/" + id, .guestLink = "https://g.test/g/" + id, .expiresAt = expiresAt};
}

// Adds a client selection of its own to the panel fixture. The members depend on those above them:
// the usage points at the defaults, and the selection at the link, the usage and the defaults.
// Keep this order, because members are built from top to bottom and destroyed the other way round.
class StatusPanelTest : public NimbraPanelFixture {
protected:
    void SetUp() override {
        // Set before the base's SetUp runs, so the pointer is already in place during it. The
        // selection is a member and exists by then.
        clientAlbums = &selection;
        NimbraPanelFixture::SetUp();
    }
    // A small JPEG the engine can send.
    std::filesystem::path photo(int n) {
        // The name depends on n alone, so a repeated number overwrites the same file. That does no
        // harm here, as the jobs differ by their own ids.
        const auto file = folder / ("IMG_" + std::to_string(n) + ".jpg");
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "JPG"));
        return file;
    }
    void setLive(const LiveGallery& live, const std::optional<LiveGallery>& delivery = std::nullopt) {
        // Works on a copy of the list and hands it back whole, so the change goes through the
        // catalog's setter. The fixture must have given the catalog at least one album. Leaving
        // out the second argument clears a delivery set earlier.
        std::vector<Album> albums = library->catalog().albums();
        albums[0].live = live;
        albums[0].delivery = delivery;
        library->catalog().setAlbums(albums);
    }

    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Status Panel Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    QmlHarness ui{QSize(560, 620)};
};

// Each album once, the first source winning: the project's live and delivered albums, the folders
// by their expiry (latest first), then what only the queue names; albums with photos waiting first.
TEST_F(StatusPanelTest, EachAlbumShowsOnceAndWaitingAlbumsComeFirst) {
    engine->setTokenOverride(std::nullopt);  // the queue stays as it is
    // The same id is used for the live album, the delivered one and a folder below, so three
    // sources compete for one card.
    setLive(gallery("g-live"), gallery("g-live"));
    // This folder has the latest expiry of the three. It would lead the folders if its id were not
    // already taken by the project's live album.
    engine->setFolder("/shots/Ngoại cảnh|a", gallery("g-live", "2027-03-01"));
    engine->setFolder("/shots/Studio|b", gallery("g-old", "2027-01-01"));
    engine->setFolder("/shots/Tiệc|c", gallery("g-new", "2027-02-01"));
    for (const char* id : {"g-listed", "g-unlisted", "g-listed", "g-old"})
        engine->enqueue(photo(1), "IMG_1.jpg", Uuid::random().string(), id, {});
    gallery::Remote listed;
    listed.id = "g-listed";
    listed.title = "Đám hỏi";
    listed.link = "https://g.test/pick/listed";
    listed.guestLink = "https://g.test/g/listed";

    const auto cards = ui::statusCards(library->catalog().albums(), *engine, {listed});
    // Built order: g-live from the project, g-new (February) and g-old (January) from the folders,
    // then g-listed and g-unlisted from the queue. The repeated g-listed adds no second card.
    // Moving the albums with waiting photos to the front gives g-old, g-listed, g-unlisted, then
    // g-live and g-new.
    EXPECT_EQ(ids(cards), (std::vector<std::string>{"g-old", "g-listed", "g-unlisted", "g-live", "g-new"}))
        << "waiting albums first in the order built; the others keep theirs";
    EXPECT_EQ(cards[0].title, "Studio") << "a folder's album is named by its folder";
    EXPECT_EQ(cards[0].source, ui::StatusCard::Source::Folder);
    EXPECT_EQ(cards[1].title, "Đám hỏi");
    // The card's main link is the guest link, not the pick link, which has a field of its own.
    EXPECT_EQ(cards[1].link, "https://g.test/g/listed");
    EXPECT_EQ(cards[2].title, "g-unlisted") << "not listed: its id, and no links";
    EXPECT_FALSE(cards[2].link);
    EXPECT_FALSE(cards[2].pickLink);
    EXPECT_EQ(cards[3].source, ui::StatusCard::Source::Live) << "the project's live card wins over both others";
    EXPECT_EQ(cards[3].title, "Tiệc cưới");
    EXPECT_EQ(cards[3].project, project);
}

TEST(StatusPanelPictures, ARemoteThumbIsTakenOnlyAsASafeAddress) {
    ScopedEnvironment api{"VELMORA_API", "https://api.nimbra.test"};
    const struct {
        std::optional<std::string> thumb;
        const char* want;
    } cases[] = {
        {"/t/1.jpg", "https://api.nimbra.test/t/1.jpg"},
        {"https://cdn.test/t/1.jpg", "https://cdn.test/t/1.jpg"},
        {"http://cdn.test/t/1.jpg", ""},  // plain http off this machine
        {"javascript:alert(1)", ""},
        {"", ""},
        {std::nullopt, ""},
    };
    // A relative path is joined to the API address set above, and a full https address passes
    // unchanged. A refused, empty or absent one gives an empty URL, whose text is "".
    for (const auto& c : cases) EXPECT_EQ(ui::remoteThumb(c.thumb).toString(), QString::fromLatin1(c.want)) << c.want;
    // 0.999 is 99.9 percent: rounding would show 100% while the upload is still going on. A value
    // that is not a number gives no text at all.
    EXPECT_EQ(ui::NimbraWaitingLines::percent(0.999), QStringLiteral("99%")) << "truncated, not rounded";
    EXPECT_EQ(ui::NimbraWaitingLines::percent(std::nan("")), QString());
}

// A blocked album's 31 jobs: its card says it has stopped, the waiting section shows 30 lines and
// counts the rest; a card's menu copies its links, and the foot leaves for the album manager.
TEST_F(StatusPanelTest, ABlockedAlbumsQueueShowsThirtyLinesAndTheCount) {
    service.call(
        "POST", "/test/galleries",
        {{"token", token},
         {"gallery", {{"id", "g-q"}, {"title", "Đám hỏi"}, {"hearts", 4}, {"count", 0}, {"thumb", "/t/q.jpg"}}}});
    // Every add to this album is refused with a message in the body. That text has to travel
    // through the engine and come back as the panel's last error.
    service.script("POST", "/v1/gallery/g-q/add", 403, R"({"message":"Album đã bị khoá"})", 40);
    // A second album with nothing waiting, to compare with the blocked one: its row shows what is
    // left out when there is nothing to say.
    setLive(gallery("g-live"));
    expose(ui);
    ui.load(R"(
        import QtQuick
        import Velmora.Nimbra
        Rectangle { color: Theme.panel; NimbraStatusPanel { anchors.fill: parent; catalog: testLibrary.catalog; projects: testLibrary.projects; uploads: testLibrary.uploads; exports: testLibrary.exports; navigation: testLibrary.navigation } })");
    auto* state = qobject_cast<ui::NimbraStatusState*>(ui.object("nimbraStatusState"));
    ASSERT_NE(state, nullptr);
    // The QML above does not pass a selection, so the state gets it here, before the refresh below
    // fills it with galleries and usage.
    state->setSelection(&selection);
    ui.settle();
    EXPECT_EQ(ui.property("nimbraStatusText", "text").toString(), QStringLiteral("Không có ảnh nào đang tải lên"));
    ui.screenshot(QStringLiteral("nimbra-status-panel-quiet"));

    service.call("POST", "/test/galleries/usage", {{"token", token}, {"usage", {{"used", 70}, {"max", 100}}}});
    QCoro::waitFor(selection.refreshGalleries());
    ui.settle();
    EXPECT_TRUE(ui.item("nimbraUsage")->isVisible()) << "the foot shows the account's storage";
    EXPECT_TRUE(state->usage().photoWarning()) << "70 of 100 photos";
    for (int n = 1; n <= 31; ++n)
        engine->enqueue(photo(n), "IMG_" + std::to_string(n) + ".jpg", "u" + std::to_string(n), "g-q", {});
    // Waits for both conditions: the block can be known while other uploads are still under way,
    // and their endings would change the rows during the checks.
    ASSERT_TRUE(eventually([&] { return engine->blocked().contains("g-q") && engine->running().empty(); }));
    ui.settle();
    // A refusal does not drop jobs. All 31 stay queued: 30 get a line, the one left over goes into
    // the "more" text, and the status text counts the full 31.
    ASSERT_EQ(engine->queue().size(), 31u);
    EXPECT_EQ(state->waiting()->rowCount(), 30);
    EXPECT_EQ(state->moreText(), QStringLiteral("… và 1 ảnh nữa"));
    EXPECT_EQ(state->statusText(), QStringLiteral("Đang tải 31 ảnh lên Nimbra…"));
    EXPECT_EQ(state->lastError(), QStringLiteral("Album đã bị khoá"));
    EXPECT_EQ(state->waiting()->lines().front().progress, ui::NimbraWaitingLines::Progress::Paused);

    const auto& rows = state->rows()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].card.id, "g-q") << "the album with photos waiting first";
    EXPECT_EQ(rows[0].counts, QStringLiteral("0 ảnh đã lên · 31 đang chờ · ♥ 4 ảnh khách chọn · đang dừng"));
    EXPECT_TRUE(rows[0].blocked);
    // The service gave the thumb as a bare path, so the panel joins it to the service's address.
    EXPECT_EQ(rows[0].thumb.toString(), QString::fromStdString(service.baseURL() + "/t/q.jpg"));
    EXPECT_EQ(rows[1].counts, QStringLiteral("0 ảnh đã lên")) << "no waiting, hearts or stop: left out";
    EXPECT_EQ(rows[1].kind, QStringLiteral("Giao ảnh live"));
    EXPECT_EQ(rows[1].time, QStringLiteral(" · ")) << "no upload yet: no time";
    ui.screenshot(QStringLiteral("nimbra-status-panel"));

    // Removed first, so that finding the mark afterwards proves this copy set it. It is removed
    // again below to leave nothing for other tests.
    Library::defaults().remove("liveGuide.link.g-live");
    state->copyPickLink(QStringLiteral("g-live"), QStringLiteral("https://g.test/pick/g-live"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://g.test/pick/g-live"));
    EXPECT_TRUE(Library::defaults().boolean("liveGuide.link.g-live", false)) << "the session guide's mark";
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link chọn ảnh");
    Library::defaults().remove("liveGuide.link.g-live");

    // Selects an album and opens the export window first, so the click has a window to close and a
    // selection it could lose.
    library->uploads()->setNimbraSelected("g-live");
    library->exports()->setShowExportJobs(true);
    ui.click(ui.item("nimbraOpenManager"));
    EXPECT_FALSE(library->exports()->showExportJobs()) << "the export and upload window closes";
    EXPECT_EQ(library->navigation()->screen(), Screen::Nimbra);
    EXPECT_EQ(library->uploads()->nimbraSelected(), "g-live") << "the manager keeps its album";

    // The token goes before the retry. Retrying lifts the block at once, and with a token the 31
    // jobs could start uploading again while the test is being torn down.
    engine->setTokenOverride(std::nullopt);  // the rest waits while the test ends
    state->retry();
    EXPECT_TRUE(engine->blocked().empty());
}

}  // namespace
}  // namespace velmora::test
