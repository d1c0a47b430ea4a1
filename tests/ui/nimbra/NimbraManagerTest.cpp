/*
 * Runs the album manager's QML against the local test service and checks what the user would see,
 * copy or lose. SetUp seeds four albums over the service's test routes, open() loads a hidden
 * manager, hands it the client albums and shows it, and the tests then act through the state
 * object or through clicks. Results are read back from three places: the state's models, the
 * library's shared objects (selection, questions, trash bin, clipboard messages) and the service's
 * request log. Loading is asynchronous, so a signal spy or eventually() has to come between an
 * action and a check of its outcome.
 */
#include "NimbraPanelFixture.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumListRows.h"
#include "nimbra/NimbraManagerState.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

namespace velmora::test {
namespace {

using ui::AlbumListRows;
using ui::NimbraManagerState;

// The album manager against the test service with the real client albums: a live album "gl" the
// project "Tiệc cưới" sends to, an edited-photos album, and two pick albums, "gn" with picks the
// photographer has not seen; 70 of 100 photos used.
class NimbraManagerTest : public NimbraPanelFixture {
protected:
    // clientAlbums has to be set before the base SetUp, which copies the pointer into the
    // library's options; set later, the library would be built without client albums. Seeding has
    // to come after it, because the base SetUp creates the user whose token the service calls
    // carry.
    void SetUp() override {
        clientAlbums = &selection;
        NimbraPanelFixture::SetUp();
        // A seen mark left under this key would keep "gn" from counting as unseen, and the manager
        // would then have no reason to select it first.
        selectionDefaults.remove("nimbraSeenSubmits");
        // Each changed after "gn" was submitted, so the list (latest activity first) puts "gn" last.
        seed({{"id", "gl"},
              {"title", "Tiệc"},
              {"live", true},
              {"guestLink", "https://nimbra.app/g/gl"},
              {"updatedAt", "2029-01-03T10:00:00.000Z"}});
        seed({{"id", "ge"},
              {"title", "Cưới · Ảnh đã chỉnh"},
              {"live", true},
              {"updatedAt", "2029-01-02T10:00:00.000Z"}});
        // A pick album that is full but has no submittedAt, so it adds to the pick count without
        // having unseen picks.
        seed({{"id", "gp"},
              {"title", "Chọn ảnh cưới"},
              {"live", false},
              {"full", true},
              {"updatedAt", "2029-01-01T10:00:00.000Z"}});
        // The one album with a submission. It is given no updatedAt, so its activity is the 2020
        // submission, older than the 2029 dates above.
        seed({{"id", "gn"}, {"title", "Kỷ yếu"}, {"submittedAt", "2020-01-01T10:00:00.000Z"}});
        // 70 of 100 is exactly the point where the usage bar turns to the warning colour while the
        // account still isn't full.
        service.call("POST", "/test/galleries/usage", {{"token", token}, {"usage", {{"used", 70}, {"max", 100}}}});
    }

    // Creates an album without photos for the fixture's user; the token in the body says whose it
    // is.
    void seed(nlohmann::json gallery) {
        service.call("POST", "/test/galleries",
                     {{"token", token}, {"gallery", std::move(gallery)}, {"photos", nlohmann::json::array()}});
    }
    // Changes the library's side alone: the first project gets a live record pointing at the
    // gallery, which must already be seeded on the service. With `on` false the record stays but
    // the project no longer sends.
    void goLive(const std::string& gallery, bool on) {
        std::vector<Album> albums = library->catalog().albums();
        albums[0].live = LiveGallery{
            gallery,     "https://nimbra.app/a/" + gallery, "https://nimbra.app/g/" + gallery, "2030-01-30", on, false,
            std::nullopt};
        library->catalog().setAlbums(albums);
    }

    // The manager hidden until the client albums are given, then shown: it reloads and selects.
    void open(QmlHarness& harness, const char* style = "Sheet") {
        // The context properties must exist before load, since the QML binds to testLibrary as it
        // is created.
        expose(harness);
        harness.load(QStringLiteral(R"(
            import Velmora.Nimbra
            NimbraManager {
                visible: false
                uploads: testLibrary.uploads
                catalog: testLibrary.catalog
                navigation: testLibrary.navigation
                questions: testLibrary.questions
                trashBin: testLibrary.trashBin
                browsing: testLibrary.browsing
                exports: testLibrary.exports
                importer: testLibrary.importer
                windowRequests: testLibrary.windowRequests
                style: NimbraManagerState.%1 })")
                         .arg(QLatin1String(style)));
        // Each call points `state` at the newly loaded manager, so a test that opens a second one
        // has to finish with the first before that.
        state = qobject_cast<NimbraManagerState*>(harness.object("nimbraManagerState"));
        // A fatal assertion returns from this helper alone, which is why callers wrap open() in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(state);
        state->setSelection(&selection);
        // The spy is connected before the manager is shown, so the signal can't slip by between
        // the two.
        QSignalSpy appeared(state, &NimbraManagerState::appeared);
        harness.root()->setVisible(true);
        ASSERT_TRUE(appeared.wait(30000));
        harness.settle();
    }
    // Reads the chips through the model's text role, so label, count and order are all compared as
    // the view gets them.
    std::vector<std::string> chipTexts() const {
        std::vector<std::string> texts;
        auto* chips = state->chips();
        for (int row = 0; row < chips->rowCount(); ++row)
            texts.push_back(chips->data(chips->index(row), ui::AlbumFilterChips::TextRole).toString().toStdString());
        return texts;
    }
    // Gives the ids in row order under the current filter, not the full album list.
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (int row = 0; row < state->rows()->rowCount(); ++row)
            ids.push_back(
                state->rows()->data(state->rows()->index(row), AlbumListRows::IdRole).toString().toStdString());
        return ids;
    }
    // The selection lives in the library's uploads object, not in the manager's state, so tests
    // can set it there and see the manager follow.
    std::optional<std::string> selected() const { return library->uploads()->nimbraSelected(); }

    // Binds to the base class's engine pointer while that is still empty; SetUp fills it before
    // the link is used. It is declared ahead of `selection`, which keeps its address, as are
    // `usage` and the defaults.
    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Manager Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    QmlHarness ui{QSize(1040, 700)};
    // Not owned: it points into the QML of the harness opened last and is valid no longer than
    // that.
    NimbraManagerState* state = nullptr;
};

// The counts follow from the four seeds: "gl" is live, "gp" and "gn" are picks, and "ge" counts as
// edited because of its title although it is also marked live. So live is 1, not 2.
TEST_F(NimbraManagerTest, ListsKindsInChipsSelectsTheUnseenAlbumAndWarnsOfTheQuota) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    const std::vector<std::string> chips = chipTexts();
    ASSERT_GE(chips.size(), 4u);
    // Compares the first four chips alone, because a further chip for unseen picks may follow
    // until the selected album's screen has marked them seen.
    EXPECT_EQ(std::vector<std::string>(chips.begin(), chips.begin() + 4),
              (std::vector<std::string>{"Tất cả 4", "Giao ảnh live 1", "Ảnh đã chỉnh 1", "Chọn ảnh 2"}));
    EXPECT_EQ(rowIds().size(), 4u);
    EXPECT_EQ(rowIds().back(), "gn") << "the list keeps the service's order";
    EXPECT_EQ(selected(), "gn") << "unseen picks come before the first album";
    EXPECT_TRUE(state->hasSelected());
    EXPECT_EQ(ui.item("albumTitle")->property("text").toString(), QStringLiteral("Kỷ yếu"));

    // The colour is taken from the theme at run time, so a changed palette doesn't break the test.
    const QColor warning = ui.evaluate(QStringLiteral("Theme.warning")).value<QColor>();
    EXPECT_EQ(ui.item(ui.item("photoBar"), "usageFill")->property("color").value<QColor>(), warning);
    EXPECT_EQ(ui.item(ui.item("photoBar"), "usageCaption")->property("text").toString(),
              QStringLiteral("70 / 100 ảnh"));
    EXPECT_FALSE(ui.item("fullBar")->isVisible());
    EXPECT_FALSE(ui.item("usageFullLine")->isVisible());
    EXPECT_EQ(ui.item(ui.item("liveCounter"), "counterValue")->property("text").toString(), QStringLiteral("1"));

    // The album's screen marks its picks seen; the row changes where it stands, and a filter change
    // too: no reset.
    QSignalSpy resets(state->rows(), &QAbstractItemModel::modelReset);
    // Polled, since the seen mark arrives some time after the album's screen opens.
    ASSERT_TRUE(eventually([&] { return chipTexts().back() == "Chọn ảnh 2"; })) << "no unseen picks: the chip goes";
    state->setFilter(int(AlbumListRows::Filter::Pick));
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"gp", "gn"}));
    // A model reset would make the view rebuild its rows and lose its place, so both the seen mark
    // and the filter change must arrive as smaller changes.
    EXPECT_EQ(resets.count(), 0);
    // Row 1 under the pick filter is "gn", the album that was new at the start.
    EXPECT_FALSE(state->rows()->data(state->rows()->index(1), AlbumListRows::IsNewRole).toBool());
    state->setFilter(int(AlbumListRows::Filter::All));
    EXPECT_EQ(rowIds().size(), 4u);

    // Appearing again keeps a valid selection.
    library->uploads()->setNimbraSelected("ge");
    QSignalSpy appeared(state, &NimbraManagerState::appeared);
    // "ge" is neither the first album nor one with picks, so its staying selected shows that
    // appearing again doesn't choose anew.
    state->appear();
    ASSERT_TRUE(appeared.wait(30000));
    EXPECT_EQ(selected(), "ge");
}

// The top bar's web button follows the selected album: its menu copies that album's plain link.
TEST_F(NimbraManagerTest, TheWebButtonIsForTheSelectedAlbum) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    EXPECT_TRUE(ui.item("managerWeb")->isVisible());
    ASSERT_TRUE(state->web());
    // Opening selected "gn"; moving to "ge" shows that the button follows the selection rather
    // than the album it started with.
    library->uploads()->setNimbraSelected("ge");
    state->web()->copyLink();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("/albums?album=ge")))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link quản lý (đăng nhập lại khi mở)");
}

// The list's first row, above the albums, makes a new album.
TEST_F(NimbraManagerTest, TheNewAlbumRowHeadsTheListAndOpensTheNewAlbumSheet) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    QQuickItem* row = ui.item("newCloudAlbumRow");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isVisible());
    // An item's own y is relative to its parent, so both are mapped to the root before they are
    // compared.
    EXPECT_LT(row->mapToItem(ui.root(), {0, 0}).y(), ui.item("albumRow-gl")->mapToItem(ui.root(), {0, 0}).y());
    ui.click(row);
    ui.settle();
    EXPECT_TRUE(ui.root()->property("sheetOpen").toBool());
}

TEST_F(NimbraManagerTest, ScreenshotsOfTheThreeStyles) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    ui.screenshot(QStringLiteral("nimbra-manager-sheet-1040x700"));
    EXPECT_TRUE(ui.item("nimbraDone")->isVisible());
    EXPECT_FALSE(ui.item("nimbraBack")->isVisible());
    // Has to run before the next open() replaces `state`, or the first manager could no longer be
    // told to leave.
    state->leave();
    QmlHarness screen{QSize(1280, 760)};
    ASSERT_NO_FATAL_FAILURE(open(screen, "Screen"));
    EXPECT_TRUE(screen.item("nimbraBack")->isVisible());
    EXPECT_FALSE(screen.item("nimbraDone")->isVisible());
    screen.screenshot(QStringLiteral("nimbra-manager-screen-1280x760"));
    state->leave();
    QmlHarness tab{QSize(390, 844)};
    ASSERT_NO_FATAL_FAILURE(open(tab, "Tab"));
    tab.screenshot(QStringLiteral("nimbra-manager-tab-390x844"));
}

TEST_F(NimbraManagerTest, ThePickChipGoesWithItsLastAlbumButItsEmptyTextStays) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    state->setFilter(int(AlbumListRows::Filter::Pick));
    // Trashes both pick albums behind the manager's back; it learns of it through reload().
    service.call("POST", "/test/galleries/gp/trash", {{"gallery", true}});
    service.call("POST", "/test/galleries/gn/trash", {{"gallery", true}});
    QSignalSpy albums(state, &NimbraManagerState::albumsChanged);
    state->reload();
    // Four albums less "gp" and "gn" leave 2. Waiting for loading to end as well keeps the checks
    // off a half-finished reload.
    ASSERT_TRUE(eventually([&] { return state->tally().albums == 2 && !state->loading(); }));
    ui.settle();
    EXPECT_EQ(chipTexts(), (std::vector<std::string>{"Tất cả 2", "Giao ảnh live 1", "Ảnh đã chỉnh 1"}));
    // The filter isn't thrown back to "all" when its chip goes, which is why the empty text for
    // this filter has to show.
    EXPECT_EQ(state->filter(), int(AlbumListRows::Filter::Pick));
    EXPECT_EQ(ui.item("nimbraEmpty")->property("text").toString(), QStringLiteral("Không có album nào ở mục này."));
    EXPECT_TRUE(ui.item("nimbraEmpty")->isVisible());
}

TEST_F(NimbraManagerTest, RemovingAnAlbumAsksNamesTheLiveProjectAndItsUndoPutsTheLiveRecordBack) {
    // Set before opening, so the question can name the project that sends to the album.
    goLive("gl", true);
    ASSERT_NO_FATAL_FAILURE(open(ui));
    state->select(QStringLiteral("gl"));
    // The album's screen loads it first.
    ASSERT_TRUE(eventually([] { return !requestsUnderWay(); }));
    ASSERT_TRUE(library->windowRequests()->listKeys());
    EXPECT_EQ(library->windowRequests()->listKeys()->owner, "nimbra");

    // The Delete key asks as the menu does; "Hủy" changes nothing.
    library->windowRequests()->listKeys()->remove();
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá album “Tiệc”?");
    const std::string& message = library->questions()->alert()->message;
    EXPECT_TRUE(message.ends_with("\n\nĐang live: Tiệc cưới. Xoá album sẽ dừng live, ảnh chụp tiếp chỉ lưu trên máy."))
        << message;
    // Clears the log so that the empty result below speaks for the answer "no" alone.
    service.clearRequests();
    library->questions()->answerAlert(false);
    EXPECT_FALSE(requestsUnderWay());
    EXPECT_TRUE(service.requests("POST", "/v1/gallery/gl/delete").empty());

    QSignalSpy finished(state, &NimbraManagerState::deleteFinished);
    state->askDelete({QStringLiteral("gl")});
    library->questions()->answerAlert(true);
    ASSERT_TRUE(finished.wait(30000));
    // The signal's first argument is the number of albums removed.
    EXPECT_EQ(finished.first().first().toInt(), 1);
    EXPECT_EQ(service.requests("POST", "/v1/gallery/gl/delete").size(), 1u);
    EXPECT_FALSE(album().live) << "the project no longer sends to an album in the trash";
    EXPECT_FALSE(selected()) << "the removed album was the selected one";
    ASSERT_TRUE(library->trashBin()->undoOffer());
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển “Tiệc” vào Thùng rác Nimbra");

    library->trashBin()->undoOffer()->undo();
    // The restore is a round trip to the service, and the live record comes back after it.
    ASSERT_TRUE(eventually([&] { return album().live.has_value(); }));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/gl/restore").size(), 1u);
    EXPECT_EQ(album().live->id, "gl");
    EXPECT_TRUE(album().live->on) << "the shoot goes on sending to the album it came back to";
    ASSERT_TRUE(eventually([&] { return state->rows()->album("gl") != nullptr; }));

    // With nothing selected the Delete key asks nothing; leaving gives the key back.
    library->uploads()->setNimbraSelected(std::nullopt);
    library->windowRequests()->listKeys()->remove();
    EXPECT_FALSE(library->questions()->alert());
    state->leave();
    EXPECT_FALSE(library->windowRequests()->listKeys());
}

TEST_F(NimbraManagerTest, AProjectNoLongerSendingIsNotNamedAndLeavingKeepsAnotherListsKeys) {
    goLive("gl", false);
    ASSERT_NO_FATAL_FAILURE(open(ui));
    // The title names one album although two ids were passed: "gone" is dropped before the
    // question is worded.
    state->askDelete({QStringLiteral("gl"), QStringLiteral("gone")});
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá album “Tiệc”?") << "an id not in the list is no target";
    EXPECT_EQ(library->questions()->alert()->message.find("Đang live"), std::string::npos);
    library->questions()->answerAlert(false);
    // With every id dropped there is nothing to ask about.
    state->askDelete({QStringLiteral("gone")});
    EXPECT_FALSE(library->questions()->alert());

    // Another list takes over the Delete key while the manager is open. Leaving may clear the keys
    // under the owner "nimbra" but must not touch those of "grid".
    library->windowRequests()->setListKeys(MainWindowRequests::ListKeys{"grid", [] {}});
    state->leave();
    ASSERT_TRUE(library->windowRequests()->listKeys());
    EXPECT_EQ(library->windowRequests()->listKeys()->owner, "grid");
}

TEST_F(NimbraManagerTest, CopiesTheGuestLinkElseTheAlbumsOwnLink) {
    ASSERT_NO_FATAL_FAILURE(open(ui));
    state->copyGuestLink(QStringLiteral("gl"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://nimbra.app/g/gl"));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chép link khách mời");
    // "gp" was seeded without a guest link, so the album's own link is copied instead.
    state->copyGuestLink(QStringLiteral("gp"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), state->rows()->album("gp")->link);
}

}  // namespace
}  // namespace velmora::test
