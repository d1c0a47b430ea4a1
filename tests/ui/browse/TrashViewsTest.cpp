/*
 * Checks the library's own trash on screen: the undo toast, the rows and their wording, the trash
 * sheet and the trash button. The toast and the sheet work on the same library as the tests, which
 * change its trash bin or catalog and then look at the items, or act on the items and look at the
 * library. Timing of the toast is tested on UndoToastState alone with a manual clock, without QML.
 * The sheet's restore and purge calls pass through recording functions, and questions before a
 * purge go through the library's alert. Two tests start the whole application, and they must give
 * up the fixture's library first.
 */
#include "AnimationClock.h"
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "ShellTesting.h"
#include "browse/LibraryTrashState.h"
#include "browse/TrashRows.h"
#include "browse/UndoToastState.h"
#include "camera/ManualLoop.h"
#include "edit/Preset.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/TrashEntry.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <functional>

namespace velmora::test {
namespace {

using ui::LibraryTrashState;
using ui::UndoToastState;
using namespace std::chrono_literals;

// Seconds in a day, as Date counts in seconds.
constexpr double kDay = 86'400;

// Lets the event loop run until the condition holds; false when it never did.
bool holdsSoon(const std::function<bool()>& condition, int milliseconds = 30000) {
    // Returns the moment the condition holds, so the long default costs time only when a test
    // fails.
    return QTest::qWaitFor(condition, milliseconds);
}

// The application over the fixture catalog, its main window at 1440 x 900; none when it did not start.
std::unique_ptr<VelmoraApp> startApp() {
    // The caller owns the application. The spy is connected before start(), and a start that fails
    // returns at once without waiting for the signal.
    auto app = std::make_unique<VelmoraApp>(appOptions({"velmora", "--window"}));
    QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
    if (!app->start() || !startedUp.wait(30000)) return nullptr;
    app->mainWindow()->resize(1440, 900);
    return app;
}

// Takes fractions too: 0.01 is 864 seconds, a little over 14 minutes ago.
Date daysAgo(double days) { return Date{Date::now().secondsSince2001 - days * kDay}; }

// Only an id and a path, and the file need not exist. A test that wants a picture has to write one
// at that path.
PhotoRecord record(const std::filesystem::path& path) {
    PhotoRecord r;
    r.id = Uuid::random();
    r.path = path.string();
    return r;
}

// The exposure is what separates the two cases: with only a LUT set the trash calls the entry
// "LUT", with any other setting beside it "Preset".
Preset lutPreset(std::string name, bool onlyLut) {
    Preset preset;
    preset.name = std::move(name);
    preset.settings.presetSource = "imported";
    preset.settings.basic.extra.lut = LUTRef{.id = "film", .name = "Film", .amount = 100};
    if (!onlyLut) preset.settings.basic.exposure = 0.4;
    return preset;
}

// Ticks the library's undo offer: counts the undo runs and notes whether the offer was already
// withdrawn when its undo ran.
struct UndoProbe {
    int runs = 0;
    bool offerGoneWhenRun = false;
};

// Each call makes a new id, so two offers with the same text are still different offers. The undo
// keeps a reference to the library and the bare probe pointer, so both must outlive the offer.
// Without a probe the undo does nothing.
TrashBin::UndoOffer offer(Library& library, std::string message, UndoProbe* probe = nullptr) {
    return {.id = Uuid::random(), .message = std::move(message), .undo = [&library, probe] {
                if (!probe) return;
                ++probe->runs;
                // Read while the undo is running, as this is the only moment that shows whether
                // the offer was cleared before or after.
                probe->offerGoneWhenRun = !library.trashBin()->undoOffer().has_value();
            }};
}

// Loads the toast in a small scene of its own. Tests of its timing skip the scene and use
// UndoToastState directly.
class UndoToastTest : public CatalogViewFixture {
protected:
    QQuickItem* loadToast(QmlHarness& ui, int withdrawDelay = UndoToastState::kShownFor) {
        // Must come before the load, because the QML below refers to testLibrary.
        expose(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Browse
            Item {
                UndoToast {
                    objectName: "toast"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    trashBin: testLibrary.trashBin
                    availableWidth: parent.width
                    withdrawDelay: %1
                }
            })")
                    .arg(withdrawDelay));
        // This is the slot around the toast, which reaches to the bottom edge. The visible frame
        // is the item undoToastBox inside it.
        return ui.item("toast");
    }
};

// Follows one offer from an empty screen to shown and back to hidden.
TEST_F(UndoToastTest, ShowsTheOfferAndDrawsNothingWithout) {
    QmlHarness ui(QSize(900, 400));
    QQuickItem* toast = loadToast(ui);
    EXPECT_FALSE(toast->isVisible()) << "no offer: not even an empty frame";

    library->trashBin()->setUndoOffer(offer(*library, "Đã chuyển “Cưới Lan & Minh” vào Thùng rác"));
    EXPECT_TRUE(holdsSoon([&] { return toast->isVisible(); }));
    EXPECT_EQ(ui.property("undoToastMessage", "text").toString(),
              QStringLiteral("Đã chuyển “Cưới Lan & Minh” vào Thùng rác"));
    QQuickItem* box = ui.item("undoToastBox");
    // The box moves into place when it appears. The geometry below is measured once it has come to
    // rest at 0.
    EXPECT_TRUE(holdsSoon([&] { return box->y() == 0.0; }));
    EXPECT_DOUBLE_EQ(box->width(), 520) << "a wide window gives the toast its full width";
    EXPECT_DOUBLE_EQ(toast->height() - box->height(), 90) << "floats 90 points above the bottom edge";
    ui.screenshot(QStringLiteral("undo-toast"));

    library->trashBin()->setUndoOffer(std::nullopt);
    EXPECT_TRUE(holdsSoon([&] { return !toast->isVisible(); }));
}

// The second click lands after the offer is gone and must find nothing to run. Clearing first also
// matters to an undo that publishes an offer itself, which the next test covers.
TEST_F(UndoToastTest, UndoClearsTheOfferFirstThenRunsItOnce) {
    QmlHarness ui(QSize(900, 400));
    loadToast(ui);
    UndoProbe probe;
    library->trashBin()->setUndoOffer(offer(*library, "Đã chuyển 3 ảnh vào Thùng rác", &probe));
    EXPECT_TRUE(holdsSoon([&] { return ui.item("toast")->isVisible(); }));
    QQuickItem* button = ui.item("undoButton");
    ui.click(button);
    ui.click(button);
    EXPECT_EQ(probe.runs, 1);
    EXPECT_TRUE(probe.offerGoneWhenRun);
    EXPECT_FALSE(library->trashBin()->undoOffer());
}

// The undo publishes a new offer while it runs. If the toast cleared the offer after the undo
// instead of before, it would wipe out this new one.
TEST_F(UndoToastTest, AnUndoThatOffersAgainKeepsItsNewOffer) {
    QmlHarness ui(QSize(900, 400));
    loadToast(ui);
    const Uuid again = Uuid::random();
    library->trashBin()->setUndoOffer(TrashBin::UndoOffer{.id = Uuid::random(), .message = "Đã xoá", .undo = [&] {
                                                              library->trashBin()->setUndoOffer(TrashBin::UndoOffer{
                                                                  .id = again, .message = "Đã khôi phục"});
                                                          }});
    EXPECT_TRUE(holdsSoon([&] { return ui.item("toast")->isVisible(); }));
    ui.click(ui.item("undoButton"));
    ASSERT_TRUE(library->trashBin()->undoOffer());
    // Compared by id, since the old offer would also satisfy the check above.
    EXPECT_EQ(library->trashBin()->undoOffer()->id, again);
    EXPECT_TRUE(holdsSoon(
        [&] { return ui.property("undoToastMessage", "text").toString() == QStringLiteral("Đã khôi phục"); }));
}

TEST_F(UndoToastTest, LongMessagesStopAfterTwoLines) {
    QmlHarness ui(QSize(500, 400));
    loadToast(ui);
    std::string longMessage = "Đã chuyển “";
    // Twenty repeats of 16 characters make 320, far more than two lines of this toast can hold.
    for (int i = 0; i < 20; ++i) longMessage += "Cưới Lan & Minh ";
    library->trashBin()->setUndoOffer(offer(*library, longMessage + "” vào Thùng rác"));
    EXPECT_TRUE(holdsSoon([&] { return ui.item("toast")->isVisible(); }));
    QQuickItem* message = ui.item("undoToastMessage");
    EXPECT_EQ(message->property("lineCount").toInt(), 2);
    EXPECT_TRUE(message->property("truncated").toBool());
    // The margins take 32 points in all, which gives 468 here, below the 520 points of a wide
    // window.
    EXPECT_DOUBLE_EQ(ui.item("undoToastBox")->width(), 500 - 32) << "a narrow window shrinks the toast";
}

// The toast's time runs on a manual clock: six seconds take none.
TEST_F(UndoToastTest, AnOfferLeftAloneIsWithdrawnAfterTheDelay) {
    // Declared before the toast, so it is destroyed after it and the toast never holds a dead
    // loop.
    test::ManualLoop loop;
    UndoToastState toast;
    toast.setLoop(&loop);
    toast.setTrashBin(library->trashBin());
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá"));
    // No waiting is needed: the toast follows the trash bin within the call that sets the offer.
    EXPECT_TRUE(toast.shown());
    // Stops one millisecond short of the delay, so this step and the next pin the limit from both
    // sides.
    loop.advance(std::chrono::milliseconds(UndoToastState::kShownFor - 1));
    EXPECT_TRUE(library->trashBin()->undoOffer()) << "not a moment early";
    loop.advance(1ms);
    EXPECT_FALSE(library->trashBin()->undoOffer());
    EXPECT_FALSE(toast.shown());
}

// The second offer comes at 4000 ms. At 6000 ms the first one's time is over, while the second has
// had only 2000 ms and must stay until 10000 ms.
TEST_F(UndoToastTest, ASecondOfferGetsItsOwnFullTime) {
    test::ManualLoop loop;
    UndoToastState toast;
    toast.setLoop(&loop);
    toast.setTrashBin(library->trashBin());
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá “A”"));
    loop.advance(4000ms);
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá “B”"));
    // The id is made inside offer(), so it is read back from the trash bin.
    const Uuid second = library->trashBin()->undoOffer()->id;
    loop.advance(2000ms);  // the first offer's time has run out
    ASSERT_TRUE(library->trashBin()->undoOffer()) << "the first offer's timer must not take the second one";
    EXPECT_EQ(library->trashBin()->undoOffer()->id, second);
    EXPECT_EQ(toast.message(), QStringLiteral("Đã xoá “B”"));
    // With a delay of 6000 ms this is 3999 ms, which brings the second offer to 5999 ms. The next
    // step of 1 ms completes it.
    loop.advance(std::chrono::milliseconds(UndoToastState::kShownFor - 2000 - 1));
    EXPECT_TRUE(library->trashBin()->undoOffer());
    loop.advance(1ms);
    EXPECT_FALSE(library->trashBin()->undoOffer()) << "six seconds after the second offer";
}

// Without a loop of its own the toast times on the event loop (a delay of 1 ms, so the wait is a
// condition, not a fixed time).
TEST_F(UndoToastTest, TheEventLoopTimesTheOfferByDefault) {
    UndoToastState toast;
    // Set before the trash bin is connected, so the offer below is timed with the short delay from
    // the start.
    toast.setWithdrawDelay(1);
    toast.setTrashBin(library->trashBin());
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá"));
    EXPECT_TRUE(holdsSoon([&] { return !library->trashBin()->undoOffer(); }));
}

// An offer belongs to the toast that was showing it. Destroying the toast or taking its trash bin
// away withdraws that offer, and offers made before or after its time with the library are judged
// by whose they are.
TEST_F(UndoToastTest, TakenOffTheScreenItWithdrawsItsOfferAtOnce) {
    auto toast = std::make_unique<UndoToastState>();
    toast->setTrashBin(library->trashBin());
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá"));
    toast.reset();
    EXPECT_FALSE(library->trashBin()->undoOffer());

    // A toast whose offer is already gone leaves later offers alone when it goes.
    auto other = std::make_unique<UndoToastState>();
    other->setTrashBin(library->trashBin());
    library->trashBin()->setUndoOffer(offer(*library, "Đã xoá lần nữa"));
    // Withdrawn from outside while the toast watches, so the toast has to forget it. The offer on
    // the next line then becomes its own.
    library->trashBin()->setUndoOffer(std::nullopt);
    library->trashBin()->setUndoOffer(offer(*library, "Sau cùng"));
    // Detaching counts the same as being destroyed: the offer published while the toast was
    // attached goes with it.
    other->setTrashBin(nullptr);
    EXPECT_FALSE(library->trashBin()->undoOffer()) << "leaving this library is being taken off the screen";
    // The toast no longer has a trash bin, so destroying it on the next line must not reach this
    // offer.
    library->trashBin()->setUndoOffer(offer(*library, "Mới"));
    other.reset();
    EXPECT_TRUE(library->trashBin()->undoOffer()) << "an offer published after it left is not its own";
}

// The main window lays the toast over everything, centred 90 points above its bottom edge.
TEST_F(UndoToastTest, TheMainWindowShowsTheToast) {
    library.reset();  // the application opens the fixture catalog itself
    auto app = startApp();
    ASSERT_TRUE(app);
    QQuickWindow* window = app->mainWindow();
    settleWindow(window);
    QQuickItem* toast = child(window, "undoToast");
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast->isVisible());

    app->library().trashBin()->setUndoOffer(offer(app->library(), "Đã chuyển “Chân dung” vào Thùng rác"));
    // Looked up afresh on each pass. The wait also covers the movement of the box into place.
    EXPECT_TRUE(holdsSoon([&] { return child(window, "undoToastBox")->y() == 0.0; }));
    const QRectF box = child(window, "undoToastBox")->mapRectToScene(QRectF(0, 0, 520, 1));
    // Half of the 1440 points of the window. A box of 520 points therefore runs from 460 to 980.
    EXPECT_DOUBLE_EQ(box.center().x(), 720);
    // The slot itself ends at the window's edge at 900. The 90 points of space are inside it,
    // which puts the bottom of the box at 810.
    EXPECT_DOUBLE_EQ(toast->mapToScene(QPointF(0, toast->height())).y(), 900) << "the slot sits on the bottom edge";
    saveScreenshot(window, "main-undo-toast-1440x900");
}

// The label turns zero and negative days alike into "today". The detail line of a row has its own
// wording and keeps the number.
TEST(TrashWording, DaysLeftLabels) {
    EXPECT_EQ(ui::trashDaysLabel(0), "Hôm nay");
    EXPECT_EQ(ui::trashDaysLabel(-2), "Hôm nay");
    EXPECT_EQ(ui::trashDaysLabel(1), "1 ngày");
    EXPECT_EQ(ui::trashDaysLabel(30), "30 ngày");
    EXPECT_EQ(ui::trashDetailLine("Album", 0), "Album · còn 0 ngày") << "the row line never says Hôm nay";
}

// Fixture for the trash sheet. A test calls fillTrash first, if it wants entries, and then
// loadSheet, which finds the state and puts the recording functions in place. Restoring and
// purging still happen in the library, so the sheet sees their effects.
class TrashViewTest : public CatalogViewFixture {
protected:
    // A trash of every kind, newest first, as the library keeps it.
    static TrashEntry trashed(TrashEntry::Kind kind, std::string title, double deletedDaysAgo) {
        TrashEntry entry;
        entry.id = Uuid::random();
        entry.kind = kind;
        entry.deletedAt = daysAgo(deletedDaysAgo);
        entry.title = std::move(title);
        return entry;
    }

    // Builds six entries whose ages and members each hit a different case of the rows. The time
    // left is 30 days minus the age, cut to whole days. An entry 3 days old therefore shows 26,
    // not 27, as a moment has passed since it was made.
    void fillTrash() {
        using Kind = TrashEntry::Kind;
        const Album* weddingAlbum = library->catalog().album(wedding);
        ASSERT_TRUE(weddingAlbum);
        // Only minutes old, so almost 30 days remain and the row shows 29.
        TrashEntry project = trashed(Kind::Project, "Đám cưới cũ", 0.01);
        Album oldWedding;
        oldWedding.id = Uuid::random();
        oldWedding.name = project.title;
        oldWedding.coverID = Uuid::random();  // neither trashed with it nor in the library
        for (int i = 0; i < 3; ++i)
            project.photos.push_back(record(folder / "old" / ("DSC_" + std::to_string(i) + ".JPG")));
        // The first id belongs to no photo, the second to the project's photo 1. The cover must
        // follow the order of the album, so photo 1 is expected and not photo 0, which comes first
        // in the entry's own list.
        oldWedding.photoIDs = {Uuid::random(), project.photos[1].id, project.photos[0].id};
        project.album = oldWedding;
        projectCover = project.photos[1].id;

        TrashEntry album = trashed(Kind::Album, "Chọn lọc cũ", 3);
        Album chosen;
        chosen.id = Uuid::random();
        chosen.name = album.title;
        // The first id is unknown again. The entry carries no photos of its own, so the cover has
        // to be found in the library's catalog.
        chosen.photoIDs = {Uuid::random(), weddingAlbum->photoIDs[4]};  // a live photo of the catalog
        album.album = chosen;
        albumCover = weddingAlbum->photoIDs[4];

        TrashEntry photosWithFiles = trashed(Kind::Photos, "2 ảnh", 10);
        for (int i = 0; i < 2; ++i) {
            photosWithFiles.photos.push_back(record(folder / "gone" / ("IMG_9" + std::to_string(i) + ".JPG")));
            // Maps the original path to the place in the trash folder. Entries with such files get
            // another icon and wording, and the question before purging counts them.
            photosWithFiles.files[photosWithFiles.photos.back().path] = (folder / "Trash" / std::to_string(i)).string();
        }
        TrashEntry lut = trashed(Kind::Preset, "Film LUT", 20);
        lut.preset = lutPreset("Film LUT", true);
        // 3.5 days remain, shown as 3. That is few enough for the warning colour.
        TrashEntry preset = trashed(Kind::Preset, "Ấm áp", 26.5);
        preset.preset = lutPreset("Ấm áp", false);
        // One day past the 30, so the days left would be negative. The row must show 0.
        TrashEntry snapshot = trashed(Kind::Snapshot, "Bản chỉnh 1", 31);

        // The order of this list is the order of the rows, from newest to oldest. Tests use its
        // indexes 0 to 5 to name the entries.
        entries = {project, album, photosWithFiles, lut, preset, snapshot};
        library->catalog().setTrash(entries);
    }

    // The sheet, opened, with the restore and delete calls recorded (and passed on to the library).
    void loadSheet(QmlHarness& ui) {
        // The QML below reads testLibrary, so it has to be exposed before the load.
        expose(ui);
        ui.load(R"(
            import QtQuick.Controls
            import Velmora.Browse
            Item {
                LibraryTrashSheet {
                    objectName: "sheet"
                    catalog: testLibrary.catalog
                    trashBin: testLibrary.trashBin
                    questions: testLibrary.questions
                }
            })");
        QMetaObject::invokeMethod(ui.object("sheet"), "open");
        ui.settle();
        // Looked up after the sheet has been opened and settled.
        state = qobject_cast<LibraryTrashState*>(ui.object("libraryTrashState"));
        ASSERT_TRUE(state);
        // Each function notes the call first and then carries it out, so a test can check both
        // what was asked for and what became of the trash.
        state->setOperations({.restore =
                                  [this](TrashBin& bin, const Uuid& id) {
                                      restored.push_back(id);
                                      bin.restore(id);
                                  },
                              .purge =
                                  [this](TrashBin& bin, const std::set<Uuid>& ids) {
                                      purged.push_back(ids);
                                      bin.purge(ids);
                                  }});
    }

    // Rows are named after the id of their entry, so a lookup does not depend on their position.
    QQuickItem* row(QmlHarness& ui, const TrashEntry& entry) {
        return ui.item(QStringLiteral("trashRow-") + QString::fromStdString(entry.id.string()));
    }
    // Looks for the part inside the row, because each row has items with the same names.
    QString text(QmlHarness& ui, const TrashEntry& entry, const char* part) {
        return ui.item(row(ui, entry), QString::fromLatin1(part))->property("text").toString();
    }
    QString id(const TrashEntry& entry) const { return QString::fromStdString(entry.id.string()); }
    // Takes entries out of the trash as restore or purge would, by other means.
    void dropFromTrash(std::initializer_list<Uuid> ids) {
        // Builds the remaining list as a copy and sets it in one step, keeping the order. The
        // sheet then sees a single change.
        std::vector<TrashEntry> left;
        for (const auto& e : library->catalog().trash())
            if (std::find(ids.begin(), ids.end(), e.id) == ids.end()) left.push_back(e);
        library->catalog().setTrash(left);
    }

    std::vector<TrashEntry> entries;
    // The photos that fillTrash expects as covers of the project and the album.
    Uuid projectCover, albumCover;
    // Belongs to the QML in the test's own QmlHarness, so it is valid only as long as that harness
    // lives. It must not be used in TearDown.
    LibraryTrashState* state = nullptr;
    // One id for each restore call.
    std::vector<Uuid> restored;
    // One set for each purge call, so its size tells how often purge ran and each set what went
    // together.
    std::vector<std::set<Uuid>> purged;
};

// Tests the row data without any QML. The covers follow a fixed fallback: a member of the album
// that can be found, then the entry's first own photo, then no picture at all.
TEST_F(TrashViewTest, RowsShowEachKindWithItsPictureAndDaysLeft) {
    fillTrash();
    // Taken once, so that all rows are measured against the same moment.
    const Date now = Date::now();
    const struct {
        int entry;
        const char* icon;
        const char* detail;
        int daysLeft;
    } cases[] = {
        {0, "camera.on.rectangle", "Dự án · 3 ảnh", 29}, {1, "rectangle.stack", "Album", 26},
        {2, "doc.on.doc", "2 ảnh và file gốc", 19},      {3, "cube", "LUT", 9},
        {4, "slider.horizontal.3", "Preset", 3},         {5, "camera.metering.center.weighted", "Snapshot", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entries[c.entry].title);
        const ui::TrashRow r = ui::trashRow(entries[c.entry], library->catalog(), now);
        EXPECT_EQ(r.icon, c.icon);
        EXPECT_EQ(r.detail, c.detail);
        EXPECT_EQ(r.daysLeft, c.daysLeft);
    }
    EXPECT_EQ(ui::trashRow(entries[0], library->catalog(), now).photo->id, projectCover)
        << "the cover is missing: the first member found among its own photos";
    EXPECT_EQ(ui::trashRow(entries[1], library->catalog(), now).photo->id, albumCover)
        << "a member still in the library";
    EXPECT_EQ(ui::trashRow(entries[2], library->catalog(), now).photo->id, entries[2].photos[0].id);
    EXPECT_FALSE(ui::trashRow(entries[3], library->catalog(), now).photo) << "presets carry no photos";

    TrashEntry bare = entries[0];
    // The album now names only an unknown photo, which forces the fallback to the entry's own
    // photos.
    bare.album->photoIDs = {Uuid::random()};
    EXPECT_EQ(ui::trashCover(bare, library->catalog())->id, bare.photos[0].id)
        << "no member found: its first own photo";
    bare.photos.clear();
    EXPECT_FALSE(ui::trashCover(bare, library->catalog())) << "nothing to show: the symbol";
    TrashEntry plainPhotos = entries[2];
    // Without moved files the same entry is only a matter of the library, so the icon changes and
    // the mention of the original files goes.
    plainPhotos.files.clear();
    EXPECT_EQ(ui::trashRow(plainPhotos, library->catalog(), now).icon, "photo.on.rectangle");
    EXPECT_EQ(ui::trashRow(plainPhotos, library->catalog(), now).detail, "2 ảnh");
}

// The picture decides between photo and symbol: the project has a cover and shows it, the LUT has
// none and shows its icon.
TEST_F(TrashViewTest, SheetListsTheTrashNewestFirst) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    ASSERT_EQ(state->rows()->rowCount(), int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(state->rows()->rows()[int(i)].toMap()["id"].toString(), id(entries[i]));
    EXPECT_EQ(text(ui, entries[0], "rowTitle"), QStringLiteral("Đám cưới cũ"));
    EXPECT_EQ(text(ui, entries[0], "rowDetail"), QStringLiteral("Dự án · 3 ảnh · còn 29 ngày"));
    EXPECT_EQ(text(ui, entries[5], "rowDetail"), QStringLiteral("Snapshot · còn 0 ngày"));
    // Read from the theme in the running QML, so a change of palette does not break the test.
    const QColor warning = ui.evaluate(QStringLiteral("Theme.warning")).value<QColor>();
    const QColor secondary = ui.evaluate(QStringLiteral("Theme.secondary")).value<QColor>();
    // The entries lie on both sides of the limit: 0 and 3 days must warn, 9 days must not.
    const auto detailColour = [&](const TrashEntry& entry) {
        return ui.item(row(ui, entry), QStringLiteral("rowDetail"))->property("color").value<QColor>();
    };
    EXPECT_TRUE(near(detailColour(entries[4]), warning)) << "3 days left";
    EXPECT_TRUE(near(detailColour(entries[5]), warning)) << "0 days left";
    EXPECT_TRUE(near(detailColour(entries[3]), secondary)) << "9 days left";
    EXPECT_TRUE(ui.item(row(ui, entries[0]), QStringLiteral("rowPhoto"))->isVisible());
    EXPECT_FALSE(ui.item(row(ui, entries[3]), QStringLiteral("rowPhoto"))->isVisible());
    EXPECT_TRUE(ui.item(row(ui, entries[3]), QStringLiteral("rowIcon"))->isVisible());
    EXPECT_TRUE(ui.item("trashBottomBar")->isVisible());
    EXPECT_FALSE(ui.item("trashEmpty")->isVisible());
    ui.screenshot(QStringLiteral("trash-sheet"));
}

// No fillTrash here, so the sheet opens on a library whose trash is empty. With nothing to act on,
// the bottom bar and the pick button are hidden too.
TEST_F(TrashViewTest, EmptyTrashShowsThePlaceholderOnly) {
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    EXPECT_TRUE(ui.item("trashEmpty")->isVisible());
    EXPECT_FALSE(ui.item("trashBottomBar")->isVisible());
    EXPECT_FALSE(ui.item("pickToggle")->isVisible());
    ui.screenshot(QStringLiteral("trash-sheet-empty"));
}

// Restoring loses nothing, so it runs directly from the click. Only deleting for good has to be
// confirmed.
TEST_F(TrashViewTest, RestoreFromTheRowAsksNothing) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    ui.click(ui.item(row(ui, entries[1]), QStringLiteral("rowRestore")));
    EXPECT_EQ(restored, std::vector<Uuid>{entries[1].id});
    EXPECT_FALSE(library->questions()->alert());
}

// Follows three questions through the library's alert: one cancelled, one confirmed, and one for
// the whole trash whose contents change before the answer.
TEST_F(TrashViewTest, DeletingForGoodAsksThroughTheLibrarysAlert) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);

    state->askPurge(id(entries[2]));
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá vĩnh viễn “2 ảnh”?");
    // The two files come from the entry's file map. The LUT asked about below has no such files,
    // so its message is only the first sentence.
    EXPECT_EQ(library->questions()->alert()->message, "Không khôi phục được nữa. 2 file ảnh bị xoá khỏi ổ đĩa.");
    EXPECT_EQ(library->questions()->alert()->confirmButton, "Xoá vĩnh viễn");
    EXPECT_EQ(library->questions()->alert()->cancelButton, "Hủy");
    library->questions()->answerAlert(false);
    EXPECT_TRUE(purged.empty()) << "cancelled: nothing deleted";

    state->askPurge(id(entries[3]));
    EXPECT_EQ(library->questions()->alert()->message, "Không khôi phục được nữa.") << "no files moved";
    library->questions()->answerAlert(true);
    ASSERT_EQ(purged.size(), 1u);
    EXPECT_EQ(purged[0], std::set<Uuid>{entries[3].id});
    EXPECT_FALSE(library->questions()->alert());

    state->askEmptyAll();
    EXPECT_EQ(library->questions()->alert()->title, "Dọn sạch Thùng rác?");
    EXPECT_EQ(library->questions()->alert()->message,
              std::to_string(library->catalog().trash().size()) +
                  " mục bị xoá hẳn, không khôi phục được. File ảnh đã xoá cũng bị xoá khỏi ổ đĩa.");
    EXPECT_EQ(library->questions()->alert()->confirmButton, "Dọn sạch");
    dropFromTrash({entries[0].id});  // leaves by other means before the answer
    // One less than the question named. The purge must go by what is there at the answer, not by a
    // list made when the question was asked.
    const std::size_t heldWhenApproved = library->catalog().trash().size();
    library->questions()->answerAlert(true);
    ASSERT_EQ(purged.size(), 2u);
    EXPECT_EQ(purged[1].size(), heldWhenApproved) << "empties what the trash holds when approved";
    EXPECT_FALSE(purged[1].contains(entries[0].id));
}

TEST_F(TrashViewTest, TheRowMenuOffersRestoreAndDelete) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    QQuickItem* menuButton = ui.item(row(ui, entries[0]), QStringLiteral("rowMenu"));
    ui.click(menuButton);
    QObject* menu = menuButton->property("menu").value<QObject*>();
    ASSERT_TRUE(menu);
    // The menu counts as opened only when its opening has finished, so this is waited for before
    // the screenshot.
    EXPECT_TRUE(holdsSoon([&] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(menu->property("count").toInt(), 3) << "two sections of one entry, with a divider";
    ui.screenshot(QStringLiteral("trash-sheet-row-menu"));
    QMetaObject::invokeMethod(menu, "close");
}

// Covers how the picks are made and lost: by clicks on the row or its check mark, by leaving the
// mode, by an entry leaving the trash, and by the clear button.
TEST_F(TrashViewTest, PickingSeveralEntries) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    QQuickItem* toggle = ui.item("pickToggle");
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Chọn"));
    // Clicks the row at a point of its own. Outside the pick mode this must not pick anything.
    ui.click(row(ui, entries[0]), {120, 20});
    EXPECT_EQ(state->pickedCount(), 0) << "a click does nothing while not picking";

    ui.click(toggle);
    EXPECT_TRUE(state->picking());
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Hủy"));
    EXPECT_FALSE(ui.item("trashBottomBar")->isVisible());
    EXPECT_TRUE(ui.item("trashPickBar")->isVisible());
    EXPECT_FALSE(ui.item("pickPurge")->isEnabled()) << "nothing picked: the bar is inert";
    EXPECT_FALSE(ui.item(row(ui, entries[0]), QStringLiteral("rowRestore"))->isVisible());

    ui.click(row(ui, entries[0]), {120, 20});
    ui.click(ui.item(row(ui, entries[1]), QStringLiteral("rowCheck")));
    // Picked and unpicked again, so of the three rows touched two remain.
    ui.click(row(ui, entries[2]), {120, 20});
    ui.click(row(ui, entries[2]), {120, 20});
    EXPECT_EQ(state->pickedCount(), 2);
    EXPECT_EQ(ui.item("pickCount")->property("text").toString(), QStringLiteral("2 đã chọn"));
    EXPECT_EQ(ui.item(row(ui, entries[0]), QStringLiteral("rowCheck"))->property("symbol").toString(),
              QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(ui.item(row(ui, entries[2]), QStringLiteral("rowCheck"))->property("symbol").toString(),
              QStringLiteral("circle"));
    ui.screenshot(QStringLiteral("trash-sheet-picking"));

    // Off and on again. The two picks from before must not come back.
    ui.click(toggle);
    ui.click(toggle);
    EXPECT_EQ(state->pickedCount(), 0) << "picking always starts with nothing picked";

    // An entry that leaves the trash while picked drops out of the picks.
    state->toggle(id(entries[3]));
    state->toggle(id(entries[4]));
    dropFromTrash({entries[3].id});
    // The dropped entry must leave the list itself, not just the count, or a later purge could
    // still name it.
    EXPECT_EQ(state->picked(), QStringList{id(entries[4])});
    EXPECT_EQ(ui.item("pickCount")->property("text").toString(), QStringLiteral("1 đã chọn"));

    ui.click(ui.item("pickClear"));
    EXPECT_EQ(state->pickedCount(), 0);
    EXPECT_TRUE(state->picking()) << "clearing keeps picking on";
}

// Restoring ends the pick mode at once. Deleting ends it only after a yes, since a cancelled
// question must leave the user's picks to try again.
TEST_F(TrashViewTest, BulkRestoreAndDeleteEndPicking) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    state->setPicking(true);
    state->toggle(id(entries[0]));
    state->toggle(id(entries[1]));
    ui.settle();
    ui.click(ui.item("pickRestore"));
    // Compared as sets, because the order in which the entries are restored does not matter. Each
    // one comes as a call of its own.
    EXPECT_EQ(std::set<Uuid>(restored.begin(), restored.end()), (std::set<Uuid>{entries[0].id, entries[1].id}));
    EXPECT_FALSE(library->questions()->alert()) << "restoring is never asked";
    EXPECT_FALSE(state->picking());

    state->setPicking(true);
    state->toggle(id(entries[2]));
    state->toggle(id(entries[3]));
    ui.settle();
    ui.click(ui.item("pickPurge"));
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá vĩnh viễn 2 mục?");
    library->questions()->answerAlert(false);
    EXPECT_TRUE(state->picking()) << "cancelling leaves the picks as they were";
    EXPECT_EQ(state->pickedCount(), 2);

    ui.click(ui.item("pickPurge"));
    // The question has fixed its entries when it was asked, as the user agreed to two items and
    // not three. This late pick is left out of the purge, and it is dropped with the others when
    // picking ends.
    state->toggle(id(entries[4]));  // picked after the question: not part of it
    library->questions()->answerAlert(true);
    // Unlike restoring, a bulk purge is one call with both ids.
    ASSERT_EQ(purged.size(), 1u);
    EXPECT_EQ(purged[0], (std::set<Uuid>{entries[2].id, entries[3].id}));
    EXPECT_FALSE(state->picking());
    EXPECT_EQ(state->pickedCount(), 0);
}

// Two ways for the pick mode to end without an action: the trash runs empty, or the sheet is
// closed. Neither may leave old picks behind.
TEST_F(TrashViewTest, AnEmptiedTrashEndsPickingAndReopeningStartsAfresh) {
    fillTrash();
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    state->setPicking(true);
    state->toggle(id(entries[0]));
    library->catalog().setTrash({});
    EXPECT_FALSE(state->picking());
    EXPECT_EQ(state->pickedCount(), 0);

    // Puts the same entries back under the same ids, so picks that had merely been hidden would
    // show up again.
    library->catalog().setTrash(entries);
    state->setPicking(true);
    state->toggle(id(entries[1]));
    QObject* sheet = ui.object("sheet");
    QMetaObject::invokeMethod(sheet, "close");
    ui.settle();
    QMetaObject::invokeMethod(sheet, "open");
    ui.settle();
    EXPECT_FALSE(state->picking());
    EXPECT_EQ(state->pickedCount(), 0);

    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_FALSE(sheet->property("visible").toBool()) << "Escape closes the sheet";
}

TEST_F(TrashViewTest, RowPicturesComeFromTheThumbnailStore) {
    fillTrash();
    // The project's cover photo exists on disk; the album's live cover has neither file nor thumbnail.
    std::filesystem::create_directories(folder / "old");
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(QColor(200, 40, 40));
    // Written to the path of photo 1, the one fillTrash expects as the project's cover. Both the
    // picture and the right choice of cover are tested this way.
    ASSERT_TRUE(picture.save(QString::fromStdString(entries[0].photos[1].path), "JPG"));
    // Created after the file is written, so the first request for the thumbnail already finds it.
    QmlHarness ui(QSize(900, 720));
    loadSheet(ui);
    auto* thumb = ui.item(row(ui, entries[0]), QStringLiteral("rowThumb"));
    EXPECT_TRUE(holdsSoon([&] { return thumb->property("loaded").toBool(); }, 5000));
    const QColor red = ui.pixel(thumb, {27, 20});
    // The wide tolerance allows for JPEG, which does not keep colours exact.
    EXPECT_TRUE(near(red, QColor(200, 40, 40), 30)) << red.name().toStdString();

    // A cover is known for the album but no picture can be loaded for it, so the thumbnail must
    // stay at its background colour.
    QQuickItem* missing = ui.item(row(ui, entries[1]), QStringLiteral("rowThumb"));
    ui.settle();
    EXPECT_FALSE(missing->property("loaded").toBool());
    const QColor panelRaised = ui.evaluate(QStringLiteral("Theme.panelRaised")).value<QColor>();
    EXPECT_TRUE(near(ui.pixel(missing, {27, 15}), panelRaised)) << "only the plain fill";
}

// In the application, the question of the modal sheet shows above it and its answer reaches the library.
TEST_F(TrashViewTest, TheMainWindowsAlertAsksOverTheSheet) {
    // Has to run before the library is given up, because it reads the fixture's wedding album.
    fillTrash();
    const std::vector<TrashEntry> trash = entries;
    library.reset();  // the application opens the fixture catalog itself
    auto app = startApp();
    ASSERT_TRUE(app);
    QQuickWindow* window = app->mainWindow();
    // The application has opened the catalog with its own library, so the entries are set there
    // again.
    app->library().catalog().setTrash(trash);

    // Uses the engine of the window, so the sheet lives in the same QML world as the alert that
    // must cover it.
    QQmlComponent component(qmlEngine(window->contentItem()));
    component.setData("import Velmora.Browse\nLibraryTrashSheet {}", QUrl());
    // The parent is given at creation, which places the sheet in the application's window. The
    // pointer owns the sheet and is declared after the application, so the sheet goes first even
    // when an assertion ends the test early.
    std::unique_ptr<QObject> sheet(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(window->contentItem())},
                                               {"catalog", QVariant::fromValue(app->library().photoCatalog())},
                                               {"trashBin", QVariant::fromValue(app->library().trashBin())},
                                               {"questions", QVariant::fromValue(app->library().questions())}}));
    ASSERT_TRUE(sheet) << component.errorString().toStdString();
    QMetaObject::invokeMethod(sheet.get(), "open");
    settleWindow(window);
    auto* trashState = sheet->findChild<LibraryTrashState*>();
    ASSERT_TRUE(trashState);
    std::vector<std::set<Uuid>> asked;
    // Only notes the ids and deletes nothing. This test is about the path of the answer, not about
    // purging.
    trashState->setOperations({.purge = [&](TrashBin&, const std::set<Uuid>& ids) { asked.push_back(ids); }});

    QQuickItem* listed = child(window, ("trashRow-" + trash[3].id.string()).c_str());
    ASSERT_TRUE(listed);
    // The state asks through the library's questions, and the window shows its alert from there.
    // The sheet has no dialog of its own in this path.
    trashState->askPurge(QString::fromStdString(trash[3].id.string()));
    settleWindow(window);
    QQuickItem* confirm = child(window, "alertConfirm");
    ASSERT_TRUE(confirm && confirm->isVisible());
    saveScreenshot(window, "main-trash-sheet-question-1440x900");
    // Sent to the window as a real click at that point, so whatever lies on top receives it. If
    // the sheet covered the alert, nothing would be recorded.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      confirm->mapToScene({confirm->width() / 2, confirm->height() / 2}).toPoint());
    settleWindow(window);
    ASSERT_EQ(asked.size(), 1u) << "the click reached the alert, not the sheet under it";
    EXPECT_EQ(asked[0], std::set<Uuid>{trash[3].id});
    EXPECT_FALSE(app->library().questions()->alert());
    // Destroyed while the application and the library it points to still exist.
    sheet.reset();
}

// Zero and negative counts look the same: no number and the empty symbol. From one on, the number
// shows and the symbol is filled.
TEST(TrashButtonTest, CountSymbolAndSize) {
    QmlHarness ui(QSize(400, 200));
    // The counter sits on the root column, where both the button's handler and the test can reach
    // it.
    ui.load(R"(
        import Velmora.Browse
        Column {
            property int clicks: 0
            spacing: 10
            TrashButton { objectName: "none" }
            TrashButton { objectName: "negative"; count: -3 }
            TrashButton { objectName: "one"; count: 1; onClicked: ++parent.clicks }
            TrashButton { objectName: "many"; count: 1234 }
            TrashButton { objectName: "touch"; Environment.touchIcons: true }
        })");
    const auto countShown = [&](const char* name) {
        return ui.item(ui.item(QString::fromLatin1(name)), QStringLiteral("trashCount"))->isVisible();
    };
    const auto symbol = [&](const char* name) {
        return ui.item(ui.item(QString::fromLatin1(name)), QStringLiteral("trashSymbol"))
            ->property("symbol")
            .toString();
    };
    EXPECT_FALSE(countShown("none"));
    EXPECT_EQ(symbol("none"), QStringLiteral("trash"));
    EXPECT_FALSE(countShown("negative"));
    EXPECT_EQ(symbol("negative"), QStringLiteral("trash"));
    EXPECT_TRUE(countShown("one"));
    EXPECT_EQ(symbol("one"), QStringLiteral("trash.fill"));
    EXPECT_EQ(ui.item(ui.item("many"), QStringLiteral("trashCount"))->property("text").toString(),
              QStringLiteral("1234"));
    EXPECT_GT(ui.item("many")->width(), ui.item("one")->width() + 10) << "the capsule widens with the number";
    EXPECT_DOUBLE_EQ(ui.item("none")->height(), 28);
    // Touch mode enlarges the button to at least 44 points each way, from the usual height of 28.
    EXPECT_GE(ui.item("touch")->width(), 44);
    EXPECT_DOUBLE_EQ(ui.item("touch")->height(), 44);

    QQuickItem* one = ui.item("one");
    ui.click(one);
    EXPECT_EQ(ui.rootProperty("clicks").toInt(), 1);
    // Still inside the item's rectangle but outside its rounded end. At 28 points high the end has
    // a radius of 14 around (14, 14), and (1, 1) is about 18.4 away from there.
    ui.click(one, {1, 1});
    EXPECT_EQ(ui.rootProperty("clicks").toInt(), 1) << "the corner outside the capsule takes no click";
    ui.screenshot(QStringLiteral("trash-buttons"));
}

}  // namespace
}  // namespace velmora::test
