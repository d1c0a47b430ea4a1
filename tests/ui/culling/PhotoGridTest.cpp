/*
 * Tests the photo grid from its plain parts up to the drawn page: the column arithmetic, the
 * lookup of a row by id, the queue that limits thumbnail loads, and then the QML page over a test
 * library. In the page tests the project is made first, then the harness, then the page. From
 * there a test writes selection, filter, sort order or albums to the library and settles the scene
 * to see the cells follow, or clicks a cell and reads the library. Cells are found by their
 * position in the grid.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "culling/GridGeometry.h"
#include "culling/PickBarState.h"
#include "culling/RowIndex.h"
#include "culling/ThumbnailRequests.h"
#include "culling/VisiblePhotoModel.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>

namespace velmora::test {
namespace {

using ui::gridColumnCount;
using ui::ThumbnailRequests;

// The count is (width - 14) / (size + 10) rounded down, and at least 1. The 14 is the 24 of
// padding less one spacing of 10, since n cells have n - 1 gaps. At 374 this gives 360 / 180 = 2,
// at 373 it gives 1.99 and so 1. A width of 0 makes the quotient negative and still answers 1.
TEST(GridGeometry, ColumnsFitTheWidthLessPaddingWithSpacing) {
    const struct {
        double width, size;
        int columns;
        const char* why;
    } cases[] = {
        {500, 170, 2, "(500 - 14) / 180 = 2.7"},
        {1200, 170, 6, "(1200 - 14) / 180 = 6.6"},
        {1200, 100, 10, "a smaller thumbnail size gives more columns"},
        {100, 170, 1, "narrower than one cell still shows one column"},
        {0, 170, 1, "no width yet"},
        {374, 170, 2, "exactly two cells and the padding: 2 x 170 + 10 + 24"},
        {373, 170, 1, "a point less"},
    };
    for (const auto& c : cases) {
        // The table runs in one loop, so the trace adds the case's reason to a failure message
        // that would otherwise not tell which row failed.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(gridColumnCount(c.width, c.size), c.columns);
    }
}

TEST(RowIndex, FindsEveryRowOfALargeListAndNothingElse) {
    std::vector<Uuid> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(Uuid::random());
    ids.push_back(ids[7]);  // a repeated id answers with its first row
    // The list has 5001 entries, but the loop below stops at row 4999: the last entry repeats the
    // id of row 7, and looking it up must answer 7, not 5000.
    const ui::RowIndex index(ids);
    for (int row = 0; row < 5000; ++row) ASSERT_EQ(index.find(ids[std::size_t(row)]), row);
    EXPECT_EQ(index.find(Uuid::random()), std::nullopt);
    EXPECT_EQ(index.find(Uuid()), std::nullopt) << "the nil id is no empty slot's match";
    // An index without rows, whether default-made or built from an empty list, must answer "no
    // row" for a real id.
    EXPECT_EQ(ui::RowIndex().find(ids[0]), std::nullopt);
    EXPECT_EQ(ui::RowIndex(std::vector<Uuid>{}).find(ids[0]), std::nullopt);
}

// A store stand-in that holds each load until the test completes it.
struct HeldLoads {
    struct Load {
        Uuid id;
        std::function<void(Thumbnail)> done;
    };
    // Loads stay here in the order they were started and are not removed when done, so loads[n] is
    // the n-th load begun and the size is the number begun so far.
    std::vector<Load> loads;
    // The returned function keeps a pointer to this object, so the object must outlive the
    // requests that use it. The test declares it first for that reason.
    ThumbnailRequests::Load function() {
        return [this](const Uuid& id, const std::filesystem::path&, bool, std::function<void(Thumbnail)> done) {
            loads.push_back({id, std::move(done)});
        };
    }
};

TEST(ThumbnailRequests, FewAtATimeNewestFirstAndDroppedWhenScrolledPast) {
    HeldLoads store;
    ThumbnailRequests requests(store.function(), 2);
    std::vector<Uuid> ids;
    std::vector<int> delivered;
    std::vector<ThumbnailRequests::Ticket> tickets;
    // Requests 0 and 1 take the two places and 2 to 5 wait. The callback copies i, so delivered
    // records which request got its picture, in order of arrival.
    for (int i = 0; i < 6; ++i) {
        ids.push_back(Uuid::random());
        tickets.push_back(
            requests.request(ids.back(), "x.jpg", false, [&delivered, i](Thumbnail) { delivered.push_back(i); }));
    }
    ASSERT_EQ(store.loads.size(), 2u) << "only two loads run at once";
    EXPECT_EQ(requests.waiting(), 4);

    requests.cancel(tickets[4]);  // scrolled past before its turn: never loaded
    requests.cancel(tickets[1]);  // already loading: runs on, but is not delivered
    // Load 1 was cancelled while running: finishing it delivers nothing but still gives its place
    // back, and request 5, the newest one waiting, takes it.
    store.loads[1].done(nullptr);
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(store.loads.size(), 3u);
    EXPECT_EQ(store.loads[2].id, ids[5]) << "the newest request goes next";
    // Finishing request 0 delivers it and frees a place. The newest waiting request would be 4,
    // but that one was cancelled, so 3 starts.
    store.loads[0].done(nullptr);
    ASSERT_EQ(store.loads.size(), 4u);
    EXPECT_EQ(store.loads[3].id, ids[3]);
    EXPECT_EQ(delivered, std::vector<int>{0});
    // loads[2] is request 5; its end starts request 2. When loads[3], request 3, ends, nothing is
    // waiting, so six requests come to five loads.
    store.loads[2].done(nullptr);
    store.loads[3].done(nullptr);
    ASSERT_EQ(store.loads.size(), 5u);
    EXPECT_EQ(store.loads[4].id, ids[2]) << "photo 4 was cancelled, so 2 is the last to load";
    store.loads[4].done(nullptr);
    EXPECT_EQ(delivered, (std::vector<int>{0, 5, 3, 2}));
    // A count of 0 shows that the cancelled load returned its place like the others. A place that
    // is not returned would lower the limit for good.
    EXPECT_EQ(requests.running(), 0);
}

TEST(ThumbnailRequests, APictureInMemoryArrivesAtOnce) {
    // This load calls done before it returns, so the picture arrives inside request() itself. With
    // a limit of 1, the second and third requests would stay waiting if the first did not give its
    // place back in that same call.
    ThumbnailRequests requests([](const Uuid&, const std::filesystem::path&, bool,
                                  std::function<void(Thumbnail)> done) { done(std::make_shared<const RgbImage>()); },
                               1);
    int delivered = 0;
    for (int i = 0; i < 3; ++i) requests.request(Uuid::random(), "x.jpg", false, [&](Thumbnail) { ++delivered; });
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(requests.running(), 0);
}

class PhotoGridTest : public CullingFixture {
protected:
    // The page's QML needs the names that expose(ui) provides, so that call goes first. The
    // returned page is the root item, from which one test reads the photo model.
    QQuickItem* loadGrid(QmlHarness& ui) {
        expose(ui);
        QQuickItem* page = ui.load(gridPageQml());
        ui.settle();
        return page;
    }

    // The name carries the position in the grid, counted from 0, and the add tile takes the
    // position after the last photo. Cells exist only near the view, so a far position must be
    // scrolled into view first.
    QQuickItem* cell(QmlHarness& ui, int position) { return ui.item(QStringLiteral("photoCell%1").arg(position)); }

    // A set, because that is what selection() is compared with: the order of the positions does
    // not matter and a repeated one counts once.
    std::set<Uuid> ids(std::initializer_list<int> positions) const {
        std::set<Uuid> set;
        for (int p : positions) set.insert(id(p));
        return set;
    }

    // Selection, current photo and anchor as a click finds them.
    void given(std::initializer_list<int> selected, std::optional<int> current, std::optional<int> anchor) {
        // All three values are written on each call, and nullopt clears the current photo or the
        // anchor, so nothing from an earlier case of a table leaks into the next.
        library->selectionState()->setSelection(ids(selected));
        library->selectionState()->setCurrentID(current ? std::optional<Uuid>(id(*current)) : std::nullopt);
        library->selectionState()->setSelectionAnchor(anchor ? std::optional<Uuid>(id(*anchor)) : std::nullopt);
    }
};

TEST_F(PhotoGridTest, WritesItsColumnCountForTheArrowKeys) {
    makeProject(3);
    QmlHarness ui(QSize(1200, 700));
    loadGrid(ui);
    // These are the numbers of the column rule: a width of 1200 gives 6 columns at size 170, and
    // 10 at size 100, as 1186 / 110 = 10.8. The page must write the count back to the library
    // after a size change too, not just on loading.
    EXPECT_EQ(library->browsing()->gridColumns(), 6);
    library->browsing()->setThumbSize(100);
    ui.settle();
    EXPECT_EQ(library->browsing()->gridColumns(), 10);
    EXPECT_EQ(ui.item(QStringLiteral("photoGrid"))->property("columns").toInt(), 10);
}

TEST_F(PhotoGridTest, ClicksWithModifiersFollowTheSelectionRule) {
    makeProject(14);
    QmlHarness ui(QSize(1200, 900));
    loadGrid(ui);
    using Mods = Qt::KeyboardModifiers;
    // The first fields are the state before the click, the want fields the state after it. With 3
    // and 12 selected and 3 current, a shift click on 8 adds 3 to 8 and leaves 12 selected. With
    // 2, 5 and 9 selected and 5 current, a control click on 5 leaves 2 and 9 and moves on to 9,
    // while the anchor stays at 2.
    const struct {
        std::initializer_list<int> selected;
        std::optional<int> current, anchor;
        bool editView;
        int clicked;
        // The case texts say "command" for Qt::ControlModifier because Qt reports the Command key
        // under that name on macOS.
        Mods modifiers;
        std::initializer_list<int> wantSelected;
        std::optional<int> wantCurrent, wantAnchor;
        const char* why;
    } cases[] = {
        {{1, 2, 3, 4, 5}, 1, 1, false, 7, {}, {7}, 7, 7, "a plain click selects the photo alone, current and anchor"},
        {{3, 12},
         3,
         3,
         false,
         8,
         Qt::ShiftModifier,
         {3, 4, 5, 6, 7, 8, 12},
         8,
         3,
         "shift adds the run from the current photo and keeps the selected anchor"},
        {{},
         std::nullopt,
         std::nullopt,
         false,
         8,
         Qt::ShiftModifier,
         {8},
         8,
         8,
         "shift without a current photo is a plain click"},
        {{4}, 4, 4, false, 4, Qt::ControlModifier, {4}, 4, 4, "command on the only selected photo keeps it"},
        {{2, 5, 9},
         5,
         2,
         false,
         5,
         Qt::ControlModifier,
         {2, 9},
         9,
         2,
         "deselecting the current photo: the next selected after it"},
        {{2, 5}, 5, 2, false, 5, Qt::ControlModifier, {2}, 2, 2, "none after it: the one before"},
        {{2, 5}, 5, 5, false, 9, Qt::ControlModifier, {2, 5, 9}, 9, 5, "command adds a photo and makes it current"},
        {{2, 5},
         5,
         5,
         true,
         9,
         Qt::ControlModifier,
         {2, 5, 9},
         5,
         5,
         "in the edit view the selected current photo stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The view mode is set again for each case, since the last one runs in the edit view,
        // where adding a photo must not move the current one.
        library->navigation()->setViewMode(c.editView ? ViewMode::Edit : ViewMode::Grid);
        given(c.selected, c.current, c.anchor);
        ui.settle();
        ui.click(cell(ui, c.clicked), QPointF(40, 40), Qt::LeftButton, c.modifiers);
        EXPECT_EQ(library->selectionState()->selection(), ids(c.wantSelected));
        EXPECT_EQ(library->selectionState()->currentID(),
                  c.wantCurrent ? std::optional<Uuid>(id(*c.wantCurrent)) : std::nullopt);
        EXPECT_EQ(library->selectionState()->selectionAnchor(),
                  c.wantAnchor ? std::optional<Uuid>(id(*c.wantAnchor)) : std::nullopt);
    }
}

TEST_F(PhotoGridTest, CellsMarkCurrentAndSelectedAndStarsRateThePhotoAlone) {
    makeProject(6);
    QmlHarness ui(QSize(1200, 500));
    loadGrid(ui);
    // Photos 1, 2 and 3 are selected but just 2 is current, so cells 1 and 2 differ in that one
    // respect and their outlines can be told apart.
    given({1, 2, 3}, 2, 2);
    photos[1]->setRating(3);
    ui.settle();
    QQuickItem* currentFrame = ui.item(cell(ui, 2), QStringLiteral("cellFrame"));
    QQuickItem* selectedFrame = ui.item(cell(ui, 1), QStringLiteral("cellFrame"));
    // The accent colour is read from the theme rather than written here, so the check follows a
    // change of theme. The border is a grouped property, hence the step through QObject to its
    // colour.
    EXPECT_TRUE(near(currentFrame->property("border").value<QObject*>()->property("color").value<QColor>(),
                     QColor(ui.evaluate(QStringLiteral("Theme.accent")).value<QColor>())))
        << "current and selected: the accent outline, not the white one";
    EXPECT_EQ(selectedFrame->property("border").value<QObject*>()->property("color").value<QColor>(), QColor("white"));

    // A star in a cell acts on its own photo even when that photo is part of a larger selection,
    // and it narrows the selection to it. Star 3 matches the rating set above and clears it to 0;
    // star 5 then differs and sets 5.
    QQuickItem* stars = ui.item(cell(ui, 1), QStringLiteral("cellStars"));
    ui.click(ui.item(stars, QStringLiteral("star3")));
    EXPECT_EQ(photos[1]->rating(), 0) << "the photo's own rating clears it";
    EXPECT_EQ(library->selectionState()->selection(), ids({1}));
    ui.click(ui.item(stars, QStringLiteral("star5")));
    EXPECT_EQ(photos[1]->rating(), 5);
    EXPECT_EQ(photos[2]->rating(), 0) << "the other photos that were selected keep theirs";
}

TEST_F(PhotoGridTest, ScrollsJustEnoughToShowANewCurrentPhoto) {
    makeProject(300);
    QmlHarness ui(QSize(1200, 700));
    loadGrid(ui);
    auto* grid = ui.item(QStringLiteral("photoGrid"));
    // The view rests 12 above the content's origin, so the starting position is compared with
    // originY - 12 rather than with 0.
    EXPECT_DOUBLE_EQ(grid->property("contentY").toDouble(), grid->property("originY").toDouble() - 12)
        << "the first display does not scroll";
    // With six columns photo 200 is in table row 33, counted from 0, far below a view 700 high, so
    // the grid has to scroll.
    library->selectionState()->setCurrentID(id(200));
    ui.settle();
    const double afterDown = grid->property("contentY").toDouble();
    QQuickItem* shown = cell(ui, 200);
    const QPointF top = shown->mapToItem(grid, QPointF(0, 0));
    // Two checks pin the position down: the top of the cell is inside the view, and its bottom
    // edge lies within 12 of the view's bottom. A cell that was centred or moved to the top would
    // fail the second.
    EXPECT_GE(top.y(), 0);
    EXPECT_NEAR(top.y() + shown->height(), grid->height(), 12)
        << "scrolled down just far enough: its row at the bottom";
    library->selectionState()->setCurrentID(std::nullopt);
    ui.settle();
    EXPECT_EQ(grid->property("contentY").toDouble(), afterDown) << "no current photo: no scroll";
    ui.item(QStringLiteral("photoGrid"));
    EXPECT_LT(grid->property("count").toInt(), 302);
    // A cell is at least one item, so fewer than 300 items under the grid rules out a cell for
    // each of the 300 photos.
    EXPECT_LT(grid->findChildren<QQuickItem*>().size(), 300) << "only the rows near the view have cells";
}

TEST_F(PhotoGridTest, DragCarriesTheSelectionOnlyWhenTheDraggedPhotoIsInIt) {
    makeProject(6);
    QmlHarness ui(QSize(900, 500));
    loadGrid(ui);
    given({1, 2, 3}, 2, 2);
    // The id is pasted between single quotes into a QML expression, which works because an id's
    // text holds no quotes. The answer is one id, or several joined with commas.
    const auto drag = [&](int position) {
        return ui
            .evaluate(QStringLiteral("gridState.dragText('%1')").arg(QString::fromStdString(id(position).string())))
            .toString();
    };
    EXPECT_EQ(drag(5), QString::fromStdString(id(5).string()));
    // Photo 2 belongs to the selection, so all three ids come along. Three entries that contain
    // three different ids can be nothing but the selection; their order is left open.
    const QStringList all = drag(2).split(',');
    EXPECT_EQ(all.size(), 3);
    for (int p : {1, 2, 3}) EXPECT_TRUE(all.contains(QString::fromStdString(id(p).string())));
}

TEST_F(PhotoGridTest, EmptyStateOffersImportOrClearingTheFilter) {
    makeProject(0);
    QmlHarness ui(QSize(900, 500));
    loadGrid(ui);
    EXPECT_TRUE(ui.item(QStringLiteral("gridEmptyState"))->isVisible());
    EXPECT_EQ(ui.evaluate(QStringLiteral("gridState.emptyTitle")).toString(),
              QStringLiteral("Chưa có ảnh trong “Cưới Lan & Minh”"));
    EXPECT_EQ(ui.property(QStringLiteral("emptyStateButton"), "text").toString(),
              QStringLiteral("Nhập ảnh / thư mục…"));
    ui.screenshot(QStringLiteral("culling-grid-empty"));

    // The project is made anew while the page is loaded, so the page must follow. Both photos fall
    // below five stars, which makes the view empty because of the filter, and the same button now
    // clears the filter instead of offering an import.
    makeProject(2);
    LibraryFilter fiveStars;
    fiveStars.minRating = 5;
    library->browsing()->setFilter(fiveStars);
    ui.settle();
    EXPECT_EQ(ui.evaluate(QStringLiteral("gridState.emptyTitle")).toString(),
              QStringLiteral("Không có ảnh khớp bộ lọc"));
    ui.click(ui.item(QStringLiteral("emptyStateButton")));
    ui.settle();
    // Clearing means going back to a default filter, not just dropping the star limit, so the
    // whole value is compared.
    EXPECT_EQ(library->browsing()->filter(), LibraryFilter{});
    EXPECT_FALSE(ui.item(QStringLiteral("gridEmptyState"))->isVisible());
}

// An import or a tethered shot adds photos after the last: the grid inserts them and keeps the
// tiles it has, where a reset would build every visible tile again. Both models stay consistent
// (the tester checks every signal and count), and every tile shows its row.
TEST_F(PhotoGridTest, PhotosAddedAfterTheLastKeepTheTilesOnScreen) {
    // Width 1100 gives 1086 / 180 = 6.03, so just six columns. A slightly narrower window would
    // fall to five and change the row counts below.
    makeProject(5);
    QmlHarness ui(QSize(1100, 640));  // six columns: the five photos and the add tile fill one row
    QQuickItem* page = loadGrid(ui);
    // The photos model is the page's own list of photos, while the cells model is the one the grid
    // view shows, with one row for each row of tiles. The cast gives null for anything that is not
    // a model, and the assert then stops the test before the models are used.
    auto* photosModel = qvariant_cast<QAbstractItemModel*>(page->property("photos"));
    auto* cellsModel = qvariant_cast<QAbstractItemModel*>(ui.item(QStringLiteral("photoGrid"))->property("model"));
    ASSERT_TRUE(photosModel && cellsModel);
    // Testers and spies are attached before the first addition, as they notice just the signals
    // sent after that. In Fatal mode a tester ends the program at the first inconsistency.
    QAbstractItemModelTester photosTester(photosModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester cellsTester(cellsModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy photosReset(photosModel, &QAbstractItemModel::modelReset);
    QSignalSpy cellsReset(cellsModel, &QAbstractItemModel::modelReset);
    // Walks the visual tree from the page with an explicit stack and collects the tiles by
    // address. Comparing addresses, not names or positions, is what tells a kept tile from one
    // built again for the same position.
    const auto tiles = [&] {
        std::set<QObject*> all;
        std::vector<QQuickItem*> open{page};
        while (!open.empty()) {
            QQuickItem* item = open.back();
            open.pop_back();
            if (item->objectName().startsWith(QStringLiteral("photoCell"))) all.insert(item);
            for (QQuickItem* child : item->childItems()) open.push_back(child);
        }
        return all;
    };
    const std::set<QObject*> tilesBefore = tiles();
    ASSERT_EQ(tilesBefore.size(), 6u);
    ASSERT_EQ(cellsModel->rowCount(), 1);

    const auto addPhotos = [&](int count) {
        // This is a copy of the album. The new ids go into the copy, and setAlbums() below puts it
        // back as the only album, after the photos it names have been registered.
        Album project = library->catalog().albums().front();
        for (int i = 0; i < count; ++i) {
            auto photo = std::make_shared<PhotoItem>(
                Uuid::random(), folder / "photos" / ("IMG_2" + std::to_string(photos.size()) + ".JPG"),
                EditSettings::neutral(), false);
            PhotoMeta meta;
            // The capture time grows with the number of photos, 10 seconds apart: the sixth photo
            // gets 50 seconds past the base, the seventh 60. This places the new photos after the
            // earlier ones when sorted by time.
            meta.captureDate = Date{900'000'000.0 + double(photos.size()) * 10};
            photo->meta = meta;
            library->catalog().registerPhoto(photo);
            project.photoIDs.push_back(photo->id);
            // The file name and capture time above are built from photos.size(), so the vector
            // must grow inside the loop, or the photos of one call would share both.
            photos.push_back(photo);
        }
        library->catalog().setAlbums({project});
        library->browsing()->refreshVisible(false);
        ui.settle();
    };
    const auto tilesShowTheirRows = [&] {
        const int count = int(library->browsing()->visible().size());
        for (int p = 0; p < count; ++p)
            EXPECT_EQ(cell(ui, p)->property("photoId").toString(), QString::fromStdString(id(p).string())) << p;
        // The add tile has an empty photoId and stands at position count, so it must move along as
        // photos are added.
        EXPECT_EQ(cell(ui, count)->property("photoId").toString(), QString()) << "the add tile follows the last photo";
    };

    // Ten tiles in rows of six fill one row and leave two blanks in the second, so the cells model
    // goes from one row to two by an insertion.
    addPhotos(4);  // 9 photos and the add tile: a second table row
    EXPECT_EQ(photosReset.count(), 0);
    EXPECT_EQ(cellsReset.count(), 0);
    EXPECT_EQ(cellsModel->rowCount(), 2);
    const std::set<QObject*> tilesAfter = tiles();
    // std::includes needs both ranges sorted, which std::set provides. The six old tiles include
    // the former add tile at position 5, so that one has to be kept as well and now show a photo.
    EXPECT_TRUE(std::includes(tilesAfter.begin(), tilesAfter.end(), tilesBefore.begin(), tilesBefore.end()))
        << "the tiles on screen were kept, not built again";
    tilesShowTheirRows();

    // Eleven tiles still make two rows, so the second row must be updated in place rather than by
    // an insertion or a reset.
    addPhotos(1);  // fills the second row's blank without a new table row
    EXPECT_EQ(cellsReset.count(), 0);
    EXPECT_EQ(cellsModel->rowCount(), 2);
    tilesShowTheirRows();

    // The spy stood at 0 until here, so a reset it now counts comes from the new order. The tiles
    // must show the right rows after a reset too.
    library->browsing()->setSortAscending(!library->browsing()->sortAscending());
    ui.settle();
    EXPECT_GE(cellsReset.count(), 1) << "a new order is still a reset";
    tilesShowTheirRows();
}

TEST_F(PhotoGridTest, ShowsTheRealThumbnailsOfTheTestPhotos) {
    // Positions 0 to 6 are expected to receive pictures; position 8 has no file and must show the
    // warning instead.
    makeProject(10, 7);
    photos[2]->setFlag(PhotoFlag::Pick);
    photos[3]->setRating(4);
    photos[3]->setLabel(ColorLabel::Green);
    EditSettings edited = EditSettings::neutral();
    edited.basic.exposure = 0.7;
    photos[5]->setSettings(edited);
    library->browsing()->refreshVisible(true);
    photos[4]->setBlurry(true);  // after the refresh, which marks blurry frames by their sharpness
    given({0, 1}, 1, 1);
    QmlHarness ui(QSize(1100, 640));
    loadGrid(ui);
    // Cells report ready one by one as their thumbnails arrive, so this is polled and answers true
    // once all seven are ready.
    const auto picturesReady = [&] {
        for (int p = 0; p < 7; ++p)
            if (!ui.item(cell(ui, p), QStringLiteral("cellPicture"))->property("ready").toBool()) return false;
        return true;
    };
    ASSERT_TRUE(eventually(picturesReady)) << "the thumbnails of the test photos did not arrive";
    ui.settle();
    ASSERT_TRUE(eventually([&] { return ui.item(cell(ui, 8), QStringLiteral("unreadable"))->isVisible(); }))
        << "a missing file shows the warning";
    // Most marks are checked on a photo that has them and on a neighbour that does not, so a mark
    // drawn on all cells would be noticed.
    EXPECT_TRUE(ui.item(cell(ui, 2), QStringLiteral("pickFlag"))->isVisible());
    EXPECT_TRUE(ui.item(cell(ui, 4), QStringLiteral("blurryBadge"))->isVisible());
    EXPECT_TRUE(ui.item(cell(ui, 5), QStringLiteral("editedMark"))->isVisible());
    EXPECT_FALSE(ui.item(cell(ui, 4), QStringLiteral("editedMark"))->isVisible());
    EXPECT_TRUE(ui.item(cell(ui, 3), QStringLiteral("labelStripe"))->isVisible());
    EXPECT_FALSE(ui.item(cell(ui, 2), QStringLiteral("labelStripe"))->isVisible());
    // A picture is drawn, not only marked ready: the middle of a photo's tile holds many colours,
    // where a tile without one shows its flat panel and at most the placeholder mark.
    const QImage frame = ui.grab();
    // Counts the different colours in a square of 41 x 41 pixels, 1681 in all, around the
    // picture's centre. Scene coordinates serve as pixel coordinates here, so the image must have
    // one pixel for each scene unit.
    const auto coloursInTheMiddleOf = [&](QQuickItem* picture) {
        const QPointF centre = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2));
        QSet<QRgb> colours;
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -20; dx <= 20; ++dx) colours.insert(frame.pixel(int(centre.x()) + dx, int(centre.y()) + dy));
        return colours.size();
    };
    for (int p : {0, 3, 6})
        EXPECT_GT(coloursInTheMiddleOf(ui.item(cell(ui, p), QStringLiteral("cellPicture"))), 50) << p;
    ui.screenshot(QStringLiteral("culling-grid"));
}

// The pick bar's delete menu: taking the selection out of the album is offered only while a
// project or manual album is browsed, and takes exactly the selection out.
TEST_F(PhotoGridTest, ThePickBarTakesTheSelectionOutOfTheBrowsedAlbumOnly) {
    // The bar's state is wired to the library by hand and needs no QML. The menu entry's action is
    // called directly below.
    makeProject(4);
    ui::PickBarState bar;
    bar.setSelectionState(library->selectionState());
    bar.setBrowsing(library->browsing());
    bar.setCatalog(&library->catalog());
    bar.setProjects(library->projects());
    bar.setTrashBin(library->trashBin());

    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    const ui::MenuSections everything = bar.deleteSections();
    EXPECT_FALSE(ui::findMenuItem(everything, "Bỏ khỏi album")) << "not while every photo is browsed";
    EXPECT_TRUE(ui::findMenuItem(everything, "Xóa file ảnh…"));
    library->browsing()->setSource(LibrarySource::album(projectID));
    // The ids are copied because the action changes the album, and the expected remainder is built
    // from its earlier order.
    const std::vector<Uuid> before = library->catalog().album(projectID)->photoIDs;
    library->selectionState()->setSelection({before[0], before[2]});
    const std::vector<Uuid> kept{before[1], before[3]};
    // The menu is asked for again after the source and selection have changed, as the one above
    // was built while all photos were browsed.
    const ui::MenuSections album = bar.deleteSections();
    const ui::MenuItem* remove = ui::findMenuItem(album, "Bỏ khỏi album");
    ASSERT_TRUE(remove);
    EXPECT_TRUE(ui::findMenuItem(album, "Xóa file ảnh…")) << "the other two ways stay";
    // Removing the first and third photo must leave the second and fourth in their order, while
    // the library still counts four photos: leaving an album deletes nothing.
    remove->action();
    EXPECT_EQ(library->catalog().album(projectID)->photoIDs, kept);
    EXPECT_EQ(library->photoCount(), 4) << "the photos stay in the library";
}

}  // namespace
}  // namespace velmora::test
