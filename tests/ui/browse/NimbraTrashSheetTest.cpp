/*
 * Drives the NimbraTrashSheet QML sheet and the NimbraTrashState behind it against the local test
 * service, and checks both the screen and the requests that reach the service. SetUp fills the
 * service's trash. Each test then calls openSheet, which loads the QML, gives the state its
 * selection and waits for the first load. After that, actions run through act, which waits until
 * the action and its reload are over, while tests that hold a reload start the action directly and
 * wait with eventually. What was sent is read from the service's request log, so tests clear that
 * log just before the step they measure.
 */
#include "../../app/delivery/GalleryFixture.h"
#include "QmlHarness.h"
#include "browse/NimbraTrashState.h"
#include "browse/RemoteThumb.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace velmora::test {
namespace {

using TrashJson = nlohmann::json;
using ui::NimbraTrashRows;
using ui::NimbraTrashState;

// Keeps the event loop running while it waits, so network answers and QML updates go on. It
// returns as soon as the condition holds, and the 30 seconds are spent only on a failure.
bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

// The sheet against the test service: trashed photos of albums A and B come in the order A1, B1,
// A2; album C and a link of A are trashed too.
class NimbraTrashSheetTest : public GalleryFixture {
protected:
    // The share must be made before anything is trashed, because its id is what the later trash
    // call names. The photos go in by separate calls so that gb's photo falls between ga's two,
    // which is what the grouping test needs. The log is cleared last, so tests can count requests
    // from the opening of the sheet on.
    void SetUp() override {
        GalleryFixture::SetUp();
        seed({{"id", "ga"}, {"title", "Cưới <b>An</b>"}}, names(3));
        // Only the first of gb's two photos is trashed here. The second stays in the album until
        // the test of emptying trashes it behind the sheet's back.
        seed({{"id", "gb"}, {"title", "Kỷ yếu"}}, names(2));
        seed({{"id", "gc"}, {"title", "Album C"}, {"thumb", "/v1/g/gc/img/1/t?s=0"}}, names(4));
        link = wait(selection.createShare("Khách 1", {2}, "ga"))->id;
        service.call("POST", "/test/galleries/ga/trash", {{"photos", {1}}, {"purgeAt", "2030-01-01T00:00:00.000Z"}});
        service.call("POST", "/test/galleries/gb/trash", {{"photos", {1}}});
        service.call("POST", "/test/galleries/ga/trash", {{"photos", {2}}, {"shares", {link}}});
        // Half a day of slack keeps the label steady: 2.5 days are 216000 seconds, and however
        // slowly the test runs the row still shows 2 whole days left.
        service.call("POST", "/test/galleries/gc/trash", {{"gallery", true}, {"purgeAt", isoIn(2.5)}});
        service.clearRequests();
    }

    // Gives a time the given number of days from now in UTC with milliseconds, the same form as
    // the fixed "…000Z" times above. Fractions of a day count, down to whole seconds.
    static std::string isoIn(double days) {
        return QDateTime::currentDateTimeUtc().addSecs(qint64(days * 86400)).toString(Qt::ISODateWithMs).toStdString();
    }

    // Returns void because gtest's fatal assertions need that. It also serves a load that fails:
    // the state emits loaded then too, so the wait ends in both cases.
    void openSheet() {
        ui.load(R"(
            import Velmora.Browse
            Item { NimbraTrashSheet { objectName: "sheet" } })");
        state = qobject_cast<NimbraTrashState*>(ui.object("nimbraTrashState"));
        ASSERT_TRUE(state);
        // The state gets its selection before the sheet opens, so the load has an account to ask
        // with.
        state->setSelection(&selection);
        // Connected before the open call, so the signal of the first load cannot pass before
        // anything listens.
        QSignalSpy loaded(state, &NimbraTrashState::loaded);
        QMetaObject::invokeMethod(ui.object("sheet"), "open");
        ASSERT_TRUE(loaded.wait(30000));
        ui.settle();
    }
    QQuickItem* item(const std::string& name) { return ui.item(QString::fromStdString(name)); }
    QString text(const char* name) { return ui.item(name)->property("text").toString(); }
    // Runs an action from the sheet and waits for its reload.
    void act(const std::function<void()>& action, int line = __builtin_LINE()) {
        // The default argument takes the line of the caller, so a failure in here names the line
        // of the test that started the action.
        SCOPED_TRACE(testing::Message() << "the action of line " << line);
        QSignalSpy finished(state, &NimbraTrashState::actionFinished);
        action();
        // A click lets events run, and a quick action may be over by then.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(30000));
        ui.settle();
    }
    // The paths of the logged POSTs in the order they arrived. Reloads are GETs and stay out, so a
    // whole sequence of actions can be compared at once.
    std::vector<std::string> posts() {
        std::vector<std::string> paths;
        for (const auto& request : service.requests())
            if (request["method"] == "POST") paths.push_back(request["path"]);
        return paths;
    }
    // Counts each fetch of the trash since the log was last cleared, including the one made before
    // the question about emptying.
    std::size_t reloads() { return service.requests("GET", "/v1/gallery/trash").size(); }
    // Collects the thumbnails by walking the visual tree, since delegates hang in it as child
    // items. The pointers belong to the sheet and hold only until a reload rebuilds its rows.
    std::vector<ui::RemoteThumb*> remoteThumbs() {
        std::vector<ui::RemoteThumb*> found;
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* thumb = qobject_cast<ui::RemoteThumb*>(item)) found.push_back(thumb);
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(ui.object("sheet")->property("contentItem").value<QQuickItem*>());
        return found;
    }

    // As a member of the derived class it is destroyed before the members of the base, so the
    // sheet is gone before the selection its state points to.
    QmlHarness ui{QSize(900, 760)};
    // Owned by the loaded QML and null until openSheet has found it.
    NimbraTrashState* state = nullptr;
    // The id the service gave the share. It is part of the row's object name and of the request
    // path.
    std::string link;
};

// Five trashed items make four rows: the album, one group for ga, one for gb, and the link. ga's
// two photos share a group although gb's was trashed between them.
TEST_F(NimbraTrashSheetTest, AlbumsThenPhotosByAlbumThenLinks) {
    openSheet();
    NimbraTrashRows& rows = *state->rows();
    ASSERT_EQ(rows.rowCount(), 4);
    const auto row = [&](int r, int role) { return rows.data(rows.index(r), role); };
    EXPECT_EQ(row(0, NimbraTrashRows::KindRole).value<NimbraTrashRows::Kind>(), NimbraTrashRows::Kind::Album);
    EXPECT_EQ(row(0, NimbraTrashRows::DetailRole).toString(), QStringLiteral("Album · 4 ảnh · còn 2 ngày"));
    EXPECT_EQ(row(1, NimbraTrashRows::RowIdRole).toString(), QStringLiteral("ga"));
    EXPECT_EQ(row(2, NimbraTrashRows::RowIdRole).toString(), QStringLiteral("gb"));
    EXPECT_EQ(row(3, NimbraTrashRows::KindRole).value<NimbraTrashRows::Kind>(), NimbraTrashRows::Kind::Link);
    EXPECT_EQ(row(3, NimbraTrashRows::DetailRole).toString(),
              QStringLiteral("Link riêng · Cưới <b>An</b> · còn 29 ngày"));
    // A group row carries a model of its own for its photos, so the cells are checked through that
    // nested model.
    auto* groupA = row(1, NimbraTrashRows::PhotosRole).value<ui::NimbraTrashPhotos*>();
    ASSERT_TRUE(groupA);
    ASSERT_EQ(groupA->rowCount(), 2);
    EXPECT_EQ(groupA->data(groupA->index(0), ui::NimbraTrashPhotos::IdRole).toString(), QStringLiteral("ga-1"));
    EXPECT_EQ(groupA->data(groupA->index(1), ui::NimbraTrashPhotos::IdRole).toString(), QStringLiteral("ga-2"));

    // On screen in that order, the album with its picture, every service text as typed.
    const qreal album = item("trashRow-gc")->mapToScene({}).y();
    // Positions are taken in scene coordinates, because the rows and groups need not share a
    // parent.
    const qreal a = item("trashGroup-ga")->mapToScene({}).y();
    const qreal b = item("trashGroup-gb")->mapToScene({}).y();
    const qreal share = item("trashRow-" + link)->mapToScene({}).y();
    EXPECT_LT(album, a);
    EXPECT_LT(a, b);
    EXPECT_LT(b, share);
    EXPECT_TRUE(ui.item(item("trashRow-gc"), "rowRemotePhoto")->isVisible());
    EXPECT_TRUE(ui.item(item("trashRow-" + link), "rowIcon")->isVisible());
    // The title of ga contains tags. With Text's default format they would be read as markup and
    // vanish from the screen, so each of these texts must be set to plain.
    for (QQuickItem* shown :
         {ui.item(item("trashGroup-ga"), "groupTitle"), ui.item(item("trashRow-" + link), "rowDetail"),
          ui.item(item("trashRow-" + link), "rowTitle"), ui.item("nimbraTrashError")})
        EXPECT_EQ(shown->property("textFormat").toInt(), int(Qt::PlainText)) << "a guest may type markup";
    EXPECT_EQ(ui.item(item("trashGroup-ga"), "groupCount")->property("text").toString(), QStringLiteral("2 ảnh"));
    EXPECT_TRUE(item("trashPhoto-ga-1") && item("trashPhoto-ga-2") && item("trashPhoto-gb-1"));
    EXPECT_FALSE(state->loading());
    EXPECT_FALSE(item("nimbraTrashLoading")->isVisible());

    const auto thumbs = remoteThumbs();
    EXPECT_TRUE(eventually([&] {
        // One album picture and three photos make four. "At least" leaves room for thumbnails in
        // rows that show an icon instead.
        return std::count_if(thumbs.begin(), thumbs.end(), [](auto* t) { return t->loaded(); }) >= 4;
    })) << "the album's picture and the three photos";
    ui.settle();
    ui.screenshot(QStringLiteral("nimbra-trash-sheet"));
}

// The clicks go ga-1, gb-1, ga-2, yet the requests go album, link, then photos album by album.
// Five picks become four POSTs, as ga's two photos travel in one body.
TEST_F(NimbraTrashSheetTest, PickingFiveItemsRestoresThemInOrderWithOneReload) {
    openSheet();
    ui.click(ui.item("pickToggle"));
    ui.click(item("trashRow-gc"));
    ui.click(item("trashRow-" + link));
    for (const char* cell : {"trashPhoto-ga-1", "trashPhoto-gb-1", "trashPhoto-ga-2"}) ui.click(ui.item(cell));
    ui.settle();
    EXPECT_EQ(text("pickCount"), QStringLiteral("5 đã chọn"));
    ui.screenshot(QStringLiteral("nimbra-trash-sheet-picking"));

    service.clearRequests();
    act([&] { ui.click(ui.item("pickRestore")); });
    EXPECT_EQ(posts(), (std::vector<std::string>{"/v1/gallery/gc/restore", "/v1/gallery/ga/shares/" + link + "/restore",
                                                 "/v1/gallery/ga/photos/restore", "/v1/gallery/gb/photos/restore"}));
    EXPECT_EQ(bodies("POST", "/v1/gallery/ga/photos/restore").at(0), (TrashJson{{"i", {1, 2}}}));
    EXPECT_EQ(reloads(), 1u);
    EXPECT_EQ(service.requests().back()["path"], "/v1/gallery/trash") << "the reload comes last";
    EXPECT_FALSE(state->picking());
    EXPECT_TRUE(state->empty());
    EXPECT_TRUE(ui.item("trashEmpty")->isVisible());
    EXPECT_FALSE(state->loading()) << "later loads show no spinner";
}

TEST_F(NimbraTrashSheetTest, AFailedLoadShowsItsLineAndSendsNothingMore) {
    // Scripted before the sheet opens, so that the very first load meets the error.
    service.script("GET", "/v1/gallery/trash", 500, R"({"message":"x"})");
    openSheet();
    EXPECT_EQ(text("nimbraTrashError"), QStringLiteral("Máy chủ báo lỗi (500): x"));
    EXPECT_TRUE(ui.item("nimbraTrashError")->isVisible());
    EXPECT_TRUE(state->empty());
    EXPECT_TRUE(ui.item("trashEmpty")->isVisible());
    // Gives a retry the chance to show up before the requests are counted.
    ui.settle();
    EXPECT_EQ(service.requests().size(), 1u) << "no retry, nothing else";
}

// The album is restored first, so its failure must keep the link's request from being sent at all.
TEST_F(NimbraTrashSheetTest, AFailedActionStopsItsSequenceAndTheReloadClearsTheLine) {
    openSheet();
    ui.click(ui.item("pickToggle"));
    ui.click(item("trashRow-gc"));
    ui.click(item("trashRow-" + link));
    service.clearRequests();
    service.script("POST", "/v1/gallery/gc/restore", 500, R"({"message":"x"})");
    // The reload after the failure clears the error line. Holding it keeps the line on screen long
    // enough to be read.
    service.hold("reload", "GET", "/v1/gallery/trash");
    // A plain click and not act: the action finishes only after its reload, and that is held until
    // further down.
    ui.click(ui.item("pickRestore"));
    EXPECT_TRUE(eventually([&] { return text("nimbraTrashError") == QStringLiteral("Máy chủ báo lỗi (500): x"); }));
    EXPECT_EQ(posts(), std::vector<std::string>{"/v1/gallery/gc/restore"}) << "the link is not tried";
    act([&] { service.release("reload"); });
    EXPECT_EQ(text("nimbraTrashError"), QString()) << "the reload shows the trash as it is";
    EXPECT_EQ(state->rows()->rowCount(), 4);
}

// One trash is worn down step by step, so the counts of each part depend on the parts before it.
TEST_F(NimbraTrashSheetTest, DeletingForGoodAsksFirstAndRestoringNever) {
    openSheet();
    service.clearRequests();
    act([&] { ui.click(ui.item(item("trashGroup-gb"), "groupRestoreAll")); });
    EXPECT_EQ(posts(), std::vector<std::string>{"/v1/gallery/gb/photos/restore"});

    state->askPurgeAlbum(QStringLiteral("gc"));
    ui.settle();
    EXPECT_EQ(text("trashQuestionTitle"), QStringLiteral("Xoá vĩnh viễn “Album C”?"));
    EXPECT_EQ(text("trashQuestionMessage"),
              QStringLiteral("Album và ảnh trên Nimbra bị xoá hẳn, không khôi phục được."));
    ui.click(ui.item("trashQuestionCancel"));
    ui.settle();
    EXPECT_FALSE(state->asking());
    state->askPurgeShare(QString::fromStdString(link));
    EXPECT_EQ(state->questionTitle(), QStringLiteral("Xoá vĩnh viễn “Khách 1”?"));
    EXPECT_EQ(state->questionMessage(), QStringLiteral("Không khôi phục được nữa."));
    state->dismissQuestion();
    EXPECT_EQ(posts().size(), 1u) << "a question answered no sends nothing";

    // Photos picked outside the pick mode have their own bar.
    ui.click(ui.item("trashPhoto-ga-1"));
    ui.settle();
    EXPECT_EQ(text("photoBarCount"), QStringLiteral("1 ảnh đã chọn"));
    ui.click(ui.item("trashPhoto-ga-1"));
    ui.settle();
    EXPECT_FALSE(ui.item("nimbraPhotoBar")->isVisible());
    ui.click(ui.item("trashPhoto-ga-2"));
    ui.click(ui.item("photoBarPurge"));
    ui.settle();
    EXPECT_EQ(text("trashQuestionTitle"), QStringLiteral("Xoá vĩnh viễn 1 ảnh?"));
    act([&] { ui.click(ui.item("trashQuestionConfirm")); });
    EXPECT_EQ(posts().back(), "/v1/gallery/ga/photos/purge");
    // Two photos of ga were left once gb's was restored. Purging ga-2 leaves ga-1.
    EXPECT_EQ(state->trash().photos.size(), 1u);

    // Emptying asks with the count of a load made at that moment.
    service.call("POST", "/test/galleries/gb/trash", {{"photos", {2}}});
    const auto before = reloads();
    ui.click(ui.item("emptyAll"));
    EXPECT_TRUE(eventually([&] { return state->asking(); }));
    EXPECT_EQ(reloads(), before + 1);
    EXPECT_EQ(state->questionTitle(), QStringLiteral("Dọn sạch Thùng rác Nimbra?"));
    // The four are album C, the link, ga-1 and the newly trashed gb-2. The list shown before the
    // click would have given three.
    EXPECT_EQ(state->questionMessage(), QStringLiteral("4 mục bị xoá hẳn khỏi Nimbra, không khôi phục được."));
    act([&] { state->approve(); });
    EXPECT_EQ(posts().back(), "/v1/gallery/trash/empty");
    EXPECT_TRUE(state->empty());
}

// Two actions overlap and their reloads answer in reverse order. The newer answer must stay when
// the older one arrives.
TEST_F(NimbraTrashSheetTest, OnlyTheNewestLoadIsApplied) {
    openSheet();
    ui.click(ui.item("trashPhoto-ga-1"));
    // The first action's reload is held and then answers with the trash as it was before.
    const TrashJson stale{{"galleries",
                           {{{"id", "gc"},
                             {"title", "Album C"},
                             {"count", 4},
                             {"deletedAt", "2024-01-01T00:00:00.000Z"},
                             {"purgeAt", "2030-01-01T00:00:00.000Z"}}}}};
    service.hold("stale", "GET", "/v1/gallery/trash", 200, stale.dump());
    // Called without act, as this action cannot finish while its reload is held.
    state->restoreAlbum(QStringLiteral("gc"));
    EXPECT_TRUE(eventually([&] { return service.requests("POST", "/v1/gallery/gc/restore").size() == 1; }));
    // The second action starts only once the first one's reload is the one held.
    ASSERT_TRUE(eventually([&] { return service.call("GET", "/test/held").size() == 1; }));
    act([&] { state->restorePhotos(); });
    ASSERT_EQ(state->trash().albums.size(), 0u) << "the newer reload has the album restored";
    // Created after the second reload has been applied, so it would count only the late answer.
    QSignalSpy loaded(state, &NimbraTrashState::loaded);
    // The first action still reports that it finished, although its answer is thrown away. Without
    // that signal act would time out.
    act([&] { service.release("stale"); });
    EXPECT_EQ(loaded.count(), 0) << "the older answer is dropped";
    EXPECT_EQ(state->trash().albums.size(), 0u);
    // Three photos were trashed and ga-1 was restored, which leaves two. The stale answer lists
    // none, so it would show here as well.
    EXPECT_EQ(state->trash().photos.size(), 2u);
}

}  // namespace
}  // namespace velmora::test
