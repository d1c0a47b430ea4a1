/*
 * Tests adding photos to an existing album: what is skipped as already there, what waits because
 * its name clashes with a different photo, and what happens when the album's list cannot be
 * fetched. Picks go from a stubbed panel into the adder, clashes come out in the conflict rows,
 * and messages arrive in the library's navigation. The last test shows recorded clashes on the
 * real screen and follows them through the comparison sheet, the filters and the banner's button.
 */
#include "AlbumDetailFixture.h"
#include "library/CloudAlbumUploads.h"
#include "nimbra/AlbumAddState.h"
#include "nimbra/AlbumConflictRows.h"
#include "nimbra/ConflictCompareState.h"

#include <fstream>

namespace velmora::test {
namespace {

using ui::AlbumAddState;
using ui::AlbumConflictRows;

// The parent folders come first because an ofstream does not create them. The temporary stream is
// closed at the end of the statement, so the file is complete before a caller takes its
// fingerprint.
void albumAddingWrite(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A live album "ga" holding A.jpg (the same file as the test's picks/A.jpg) and B.jpg (another
// photo), and the detail over it whose open panel hands over what the test puts in `chosen`.
class AlbumAddingTest : public AlbumDetailTest {
protected:
    // The base set-up runs first because folder, service and token are used below. The album's
    // A.jpg carries the real fingerprint of picks/A.jpg and so counts as the same photo, while
    // B.jpg has a hash that picks/b.JPEG does not share. That pair clashes although case and
    // extension spelling differ. The final refresh makes the new album known to the selection.
    void SetUp() override {
        AlbumDetailTest::SetUp();
        picks = folder / "picks";
        albumAddingWrite(picks / "A.jpg", "the same photo");
        albumAddingWrite(picks / "b.JPEG", "a new photo under an old name");
        service.call("POST", "/test/galleries",
                     {{"token", token},
                      {"gallery", {{"id", "ga"}, {"title", "Thêm"}, {"live", true}}},
                      {"photos",
                       {{{"n", "A.jpg"}, {"hash", *LiveShare::fingerprint(picks / "A.jpg")}},
                        {{"n", "B.jpg"}, {"hash", "another"}}}}});
        QCoro::waitFor(selection.refreshGalleries());
    }
    void openAdding(AlbumDetailState& state) {
        // The stub answers at once with whatever chosen holds at that moment. A test that leaves
        // chosen untouched therefore plays a cancelled panel.
        state.setDependencies({.selection = &selection,
                               .studio = &studio,
                               .uploads = &uploads,
                               .clock = &clock,
                               .pickPhotos = [this](std::string prompt, auto done) {
                                   prompts.push_back(prompt);
                                   done(chosen);
                               }});
        handParts(state, library.get());
        state.setAlbumId(QStringLiteral("ga"));
        // The spy is attached before appear(), so the signal of the first load cannot slip by.
        QSignalSpy loaded(&state, &AlbumDetailState::loaded);
        state.appear();
        ASSERT_TRUE(loaded.wait(30000));
        // A fatal assertion in a helper ends only the helper, which is why callers wrap openAdding
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(state.adder());
        ASSERT_TRUE(state.conflicts());
    }
    std::filesystem::path picks;
    AlbumAddState::Picked chosen;
    std::vector<std::string> prompts;
};

TEST_F(AlbumAddingTest, AFolderSkipsTheAlbumsOwnFileAndSetsTheNameClashAside) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(openAdding(state));
    AlbumAddState& adder = *state.adder();
    EXPECT_EQ(adder.label(), QStringLiteral("Thêm ảnh"));
    EXPECT_EQ(adder.symbol(), QStringLiteral("plus"));

    // Cancelling the panel sends nothing.
    service.clearRequests();
    adder.pickMore();
    EXPECT_FALSE(adder.adding());
    EXPECT_EQ(prompts, std::vector<std::string>{"Thêm vào album"});
    EXPECT_TRUE(service.requests("GET", "/v1/gallery/ga").empty());

    std::vector<QString> labels;
    // Records the label at each change, so the comparison below also proves that there were
    // exactly two changes: one into the preparing state and one back.
    QObject::connect(&adder, &AlbumAddState::changed, &adder, [&] { labels.push_back(adder.label()); });
    chosen = std::vector<std::filesystem::path>{picks};
    adder.pickMore();
    EXPECT_TRUE(adder.adding());
    EXPECT_EQ(adder.symbol(), QStringLiteral("hourglass"));
    ASSERT_TRUE(eventually([&] { return !adder.adding(); }));
    EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("Đang chuẩn bị 1 ảnh…"), QStringLiteral("Thêm ảnh")}))
        << "a folder counts as one item";
    EXPECT_EQ(library->navigation()->lastMessage(), "Bỏ qua 1 ảnh đã có trong album");
    EXPECT_EQ(engine->pending("ga"), 0) << "nothing new went up";

    // The folder's two files are now accounted for: A.jpg was skipped as identical, b.JPEG waits
    // here, and nothing is queued for upload.
    AlbumConflictRows& waiting = *state.conflicts();
    ASSERT_EQ(waiting.count(), 1);
    EXPECT_EQ(waiting.bannerText(), QStringLiteral("1 ảnh cùng tên nhưng khác ảnh trong album — chưa tải lên"));
    EXPECT_EQ(waiting.data(waiting.index(0), AlbumConflictRows::NameRole).toString(), QStringLiteral("b.JPEG"));
    EXPECT_EQ(waiting.data(waiting.index(0), AlbumConflictRows::FileRole).toUrl(),
              QUrl::fromLocalFile(QString::fromStdString((picks / "b.JPEG").string())));

    // Another album's clashes are not this album's.
    library->uploads()->cloudUploads().conflicts().record(
        "gl", {{.pick = {.file = picks / "A.jpg", .name = "A.jpg"}, .old = {.i = 1, .n = "A.jpg"}}});
    EXPECT_EQ(waiting.count(), 1);

    // The "xmark" keeps the album's photo and gives the waiting pick up; the user's file stays.
    service.clearRequests();
    // Giving the pick up finishes later, so the count is polled. The other album's record, checked
    // last, must survive it.
    waiting.keepOld();
    ASSERT_TRUE(eventually([&] { return waiting.count() == 0; }));
    EXPECT_TRUE(std::filesystem::exists(picks / "b.JPEG"));
    EXPECT_EQ(engine->pending("ga"), 0);
    EXPECT_EQ(library->uploads()->cloudUploads().conflicts().conflicts().count("gl"), 1u);
}

TEST_F(AlbumAddingTest, AnAlbumListThatCannotBeFetchedSendsNothingAndSaysWhy) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(openAdding(state));
    // The failure is scripted after the album has opened, so it hits the list request that add()
    // makes and not the first load.
    service.call("POST", "/test/script",
                 {{"method", "GET"}, {"path", "/v1/gallery/ga"}, {"status", 500}, {"body", "<html>down</html>"}});
    // C.jpg clashes with nothing and would normally go up. That it is not queued shows that the
    // failed list stops the whole batch.
    albumAddingWrite(picks / "C.jpg", "a photo the album does not hold");
    QCoro::waitFor(state.adder()->add({picks / "C.jpg", picks / "b.JPEG"}));
    EXPECT_FALSE(state.adder()->adding());
    EXPECT_EQ(state.adder()->label(), QStringLiteral("Thêm ảnh"));
    EXPECT_EQ(library->navigation()->lastMessage(), selection.error());
    // Needed next to the comparison above, which would also hold if neither side had a message.
    EXPECT_TRUE(library->navigation()->lastMessage().has_value());
    EXPECT_EQ(engine->pending("ga"), 0);
    EXPECT_EQ(state.conflicts()->count(), 0);
}

// The banner and one dimmed "Chờ chọn" tile per clash above the photos; the tiles leave with the
// hearts filter and in selection mode; "Xem" and a tile open the comparison.
TEST_F(AlbumDetailScreenTest, TheClashBannerAndWaitingTilesOpenTheComparison) {
    const auto pick = folder / "picks" / "IMG_1003.png";
    albumAddingWrite(pick, "another photo");
    // The clash is recorded directly, without an upload, and before the manager opens, so the
    // first display already includes it. The names differ only in their extension.
    library->uploads()->cloudUploads().conflicts().record(
        "gl", {{.pick = {.file = pick, .name = "IMG_1003.png"}, .old = {.i = 3, .n = "IMG_1003.jpg"}}});
    QmlHarness ui{QSize(1000, 800)};
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    ASSERT_TRUE(ui.item("conflictBanner")->isVisible());
    EXPECT_EQ(ui.item("conflictText")->property("text").toString(),
              QStringLiteral("1 ảnh cùng tên nhưng khác ảnh trong album — chưa tải lên"));
    QQuickItem* tile = ui.item("waitingTile_IMG_1003.png");
    ASSERT_TRUE(tile->isVisible());
    EXPECT_TRUE(ui.item("addPhotos")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-album-waiting-tiles-1000x800"));

    ui.click(tile);
    ui.settle();
    QObject* sheet = ui.object("conflictCompareSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("visible").toBool());
    // The state is found by its object name and then cast; the cast gives null if the object is of
    // another type, hence the assertion.
    auto* compare = qobject_cast<ui::ConflictCompareState*>(ui.object("conflictCompareState"));
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->rows()->rowCount(), 1);
    QMetaObject::invokeMethod(sheet, "close");
    ui.settle();

    detail->setOnlyHearts(true);
    ui.settle();
    EXPECT_FALSE(ui.item("waitingTiles")->isVisible());
    // The filter is taken off before selection starts, so the two reasons for hiding the tiles are
    // tested apart. The banner stays during selection.
    detail->setOnlyHearts(false);
    detail->startPicking();
    ui.settle();
    EXPECT_FALSE(ui.item("waitingTiles")->isVisible());
    EXPECT_TRUE(ui.item("conflictBanner")->isVisible());
    detail->done();

    ui.click(ui.item("conflictKeepOld"));
    // The record goes away asynchronously. Once the last clash is gone, the banner and the tiles
    // disappear together.
    ASSERT_TRUE(eventually([&] { return !ui.item("conflictBanner")->isVisible(); }));
    EXPECT_FALSE(ui.item("waitingTiles")->isVisible());
}

}  // namespace
}  // namespace velmora::test
