/*
 * Tests the filter bar above the grid and the photo menu, both through clicks on the loaded page
 * and by running menu actions directly. Menu entries are found by their Vietnamese titles, so a
 * changed wording or count in a title fails a test just as a changed behaviour does. The outcome
 * is read from the library's browsing, selection, navigation and editing parts, which the page and
 * the menu share. Sections are a snapshot of the state they were built from, so the tests ask for
 * them again whenever a title or toggle may have changed.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "culling/FilterBarState.h"
#include "culling/PhotoFilters.h"
#include "culling/PhotoMenu.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Desktop.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

namespace velmora::test {
namespace {

using ui::FilterBarState;
using ui::findMenuItem;
using ui::MenuSections;

class FilterBarTest : public CullingFixture {
protected:
    QQuickItem* loadPage(QmlHarness& ui) {
        expose(ui);
        QQuickItem* page = ui.load(gridPageQml());
        ui.settle();
        return page;
    }
    FilterBarState* barState(QmlHarness& ui) {
        // The cast gives null when the property holds no FilterBarState. The object comes from the
        // loaded page, so the pointer is good only while the harness lives.
        return qobject_cast<FilterBarState*>(
            ui.item(QStringLiteral("filterBar"))->property("filterState").value<QObject*>());
    }
    std::vector<Uuid> visibleIds() const {
        std::vector<Uuid> ids;
        for (const PhotoRef& p : library->browsing()->visible()) ids.push_back(p->id);
        return ids;
    }
    // The photo's menu as the grid builds it, on the library's parts.
    MenuSections photoMenu(const PhotoRef& photo) {
        // The parts are set again on each call, so a test can ask for the menu at any point, and
        // the sections reflect the selection and view mode of that moment.
        menu.setCatalog(library->photoCatalog());
        menu.setSelectionState(library->selectionState());
        menu.setBrowsing(library->browsing());
        menu.setNavigation(library->navigation());
        menu.setCulling(library->culling());
        menu.setProjects(library->projects());
        menu.setExports(library->exports());
        menu.setWindowRequests(library->windowRequests());
        menu.setPresetUse(library->presetUse());
        menu.setEditing(library->editing());
        menu.setEditOperations(library->editOperations());
        menu.setTrashBin(library->trashBin());
        menu.setVirtualCopies(library->virtualCopies());
        return menu.sections(photo);
    }
    // Runs the entry's action without looking at whether it is enabled. A missing title ends this
    // helper alone, not the test that called it. The item points into the sections, which must
    // therefore live until the action returns.
    static void choose(const MenuSections& sections, const std::string& title) {
        const ui::MenuItem* item = findMenuItem(sections, title);
        ASSERT_TRUE(item) << title;
        item->action();
    }

    // Kept as a member so that it still exists when a test runs an action from sections it built
    // earlier.
    ui::PhotoMenu menu;
};

TEST_F(FilterBarTest, SearchIgnoresDiacriticsAndReadsDAsD) {
    makeProject(5);
    photos[3]->setKeywords({"Đám cưới", "ngoại cảnh"});
    QmlHarness ui(QSize(1200, 500));
    loadPage(ui);
    ui.click(ui.item(QStringLiteral("searchText")));
    // The keyword is "Đám cưới". Dropping the accents turns á into a and ướ into uo, but Đ is a
    // letter of its own that Unicode does not decompose, so the match also needs Đ to be read as
    // d.
    ui.type(QStringLiteral("dam cuoi"));
    ui.settle();
    // The filter keeps the text as typed; ignoring accents is part of the matching.
    EXPECT_EQ(library->browsing()->filter().text, "dam cuoi");
    EXPECT_EQ(visibleIds(), std::vector<Uuid>{photos[3]->id});
    EXPECT_TRUE(ui.item(QStringLiteral("clearFilter"))->isVisible());

    LibraryFilter spaces;
    spaces.text = "   ";
    library->browsing()->setFilter(spaces);
    EXPECT_EQ(library->browsing()->visible().size(), 5u) << "a search of only spaces matches every photo";
}

TEST_F(FilterBarTest, RejectingBlurryPhotosFlagsThoseInViewAndSaysHowMany) {
    makeProject(6);
    // Photos without a capture time belong to no burst, so a refresh keeps their blurry marks.
    const auto markBlurry = [&](std::initializer_list<int> positions) {
        for (int i : positions) {
            photos[std::size_t(i)]->meta->captureDate.reset();
            photos[std::size_t(i)]->setBlurry(true);
        }
    };
    // Four of six photos are blurry, and number 4 is rejected beforehand, so the button has three
    // left to flag.
    markBlurry({0, 1, 2, 4});
    photos[4]->setFlag(PhotoFlag::Reject);
    LibraryFilter blurry;
    blurry.state = LibraryFilter::StateFilter::Blurry;
    // With this setting the rejected photo 4 stays in the list, which makes four visible rather
    // than three.
    blurry.flag = LibraryFilter::FlagFilter::All;
    library->browsing()->setFilter(blurry);
    ASSERT_EQ(library->browsing()->visible().size(), 4u);
    QmlHarness ui(QSize(1200, 500));
    loadPage(ui);
    ASSERT_TRUE(ui.item(QStringLiteral("rejectBlurry"))->isVisible());
    ui.click(ui.item(QStringLiteral("rejectBlurry")));
    // The message counts the photos whose flag changed: four in view less the one already
    // rejected.
    EXPECT_EQ(library->navigation()->lastMessage().value_or(""), "Đã gắn cờ loại 3 ảnh mờ (bỏ cờ: U)");
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(photos[std::size_t(i)]->flag(), PhotoFlag::Reject);
    // Photo 3 is not blurry and so was not in view, and the action must not reach beyond the view.
    EXPECT_EQ(photos[3]->flag(), PhotoFlag::None);

    // With the default flag filter the rejected photos leave the list, and so does the button.
    for (int i : {0, 1, 2, 4}) photos[std::size_t(i)]->setFlag(PhotoFlag::None);
    // The flags were just cleared, so all four blurry photos are in view again and the next
    // message counts four. Rejecting them empties the list at once.
    blurry.flag = LibraryFilter::FlagFilter::NotRejected;
    library->browsing()->setFilter(blurry);
    ui.settle();
    ui.click(ui.item(QStringLiteral("rejectBlurry")));
    EXPECT_EQ(library->navigation()->lastMessage().value_or(""), "Đã gắn cờ loại 4 ảnh mờ (bỏ cờ: U)");
    EXPECT_TRUE(library->browsing()->visible().empty());
    EXPECT_FALSE(ui.item(QStringLiteral("rejectBlurry"))->isVisible());
    EXPECT_TRUE(ui.item(QStringLiteral("gridEmptyState"))->isVisible());
    EXPECT_EQ(ui.evaluate(QStringLiteral("gridState.emptyTitle")).toString(),
              QStringLiteral("Không có ảnh khớp bộ lọc"));
}

TEST_F(FilterBarTest, MenusAndDotsWriteOneFieldOfTheFilter) {
    makeProject(4);
    photos[1]->setFlag(PhotoFlag::Reject);
    // The flag was set on the photo itself after makeProject had filled the visible list, so the
    // list is refreshed before it is counted.
    library->browsing()->refreshVisible(true);
    ASSERT_EQ(library->browsing()->visible().size(), 3u) << "rejected photos are hidden by default";
    QmlHarness ui(QSize(1200, 500));
    loadPage(ui);
    FilterBarState* bar = barState(ui);

    // The menu is built from the browsing state at each use, so every choice starts from the
    // filter the previous one left.
    choose({ui::PhotoFilters::flag(*library->browsing())}, "Tất cả");
    EXPECT_EQ(library->browsing()->visible().size(), 4u);
    EXPECT_TRUE(bar->filtered());
    choose({ui::PhotoFilters::rating(*library->browsing())}, "★★★ trở lên");
    EXPECT_EQ(library->browsing()->filter().minRating, 3);
    EXPECT_EQ(library->browsing()->filter().flag, LibraryFilter::FlagFilter::All) << "the other fields stay";
    EXPECT_EQ(bar->ratingLabel(), QStringLiteral("★★★+"));
    // This entry takes the minimum rating away again, and the label returns to its unfiltered
    // form.
    choose({ui::PhotoFilters::rating(*library->browsing())}, "Mọi đánh giá");
    EXPECT_EQ(bar->ratingLabel(), QStringLiteral("★ Tất cả"));

    // The first click sets the red label and the second removes it, so an even number of clicks
    // leaves no label in the filter.
    ui.click(ui.item(QStringLiteral("labelDot1")));
    ui.click(ui.item(QStringLiteral("labelDot1")));
    EXPECT_FALSE(library->browsing()->filter().label.has_value()) << "the red dot twice: no label filter";
    ui.click(ui.item(QStringLiteral("labelDot1")));
    // The filter holds one label at a time: blue takes the place of red, and the dot no longer
    // chosen is dimmed to 0.35.
    ui.click(ui.item(QStringLiteral("labelDot4")));
    EXPECT_EQ(library->browsing()->filter().label, ColorLabel::Blue);
    EXPECT_DOUBLE_EQ(ui.property(QStringLiteral("labelDot1"), "opacity").toDouble(), 0.35);
    EXPECT_DOUBLE_EQ(ui.property(QStringLiteral("labelDot4"), "opacity").toDouble(), 1.0);

    ui.click(ui.item(QStringLiteral("clearFilter")));
    EXPECT_EQ(library->browsing()->filter(), LibraryFilter{});
    EXPECT_FALSE(ui.item(QStringLiteral("clearFilter"))->isVisible());
}

TEST_F(FilterBarTest, SortSizeStackingAndTheSelectionChip) {
    makeProject(4);
    QmlHarness ui(QSize(1200, 500));
    loadPage(ui);
    FilterBarState* bar = barState(ui);

    const MenuSections sort = bar->sortSections();
    ASSERT_TRUE(findMenuItem(sort, "Đảo: mới → cũ"));
    choose(sort, "Đảo: mới → cũ");
    EXPECT_FALSE(library->browsing()->sortAscending());
    // The title names the order the entry would switch to, so it flips after each use, and the
    // sections are fetched anew to see it.
    EXPECT_TRUE(findMenuItem(bar->sortSections(), "Đảo: cũ → mới"));
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("sortButton"), "symbol").toString(), QStringLiteral("arrow.down"));
    choose(bar->sortSections(), "Tên file");
    EXPECT_EQ(library->browsing()->sortKey(), SortKey::Name);

    // Sizes are clamped to 100 through 340: 60 is raised to 100 and 500 is lowered to 340.
    bar->setThumbSize(60);
    EXPECT_EQ(library->browsing()->thumbSize(), 100);
    bar->setThumbSize(500);
    EXPECT_EQ(library->browsing()->thumbSize(), 340);

    choose(bar->stateSections(), "Gộp ảnh chụp liên tiếp");
    EXPECT_FALSE(Culling::stackBursts());
    // The fallback passed here is true, so reading false proves that the choice was written to the
    // defaults and not just held in memory.
    EXPECT_EQ(Library::standardDefaults().boolean("stackBursts", true), false);
    // The second choice turns stacking on again, which also leaves the shared preference on for
    // whatever runs next.
    choose(bar->stateSections(), "Gộp ảnh chụp liên tiếp");
    EXPECT_TRUE(Culling::stackBursts());

    library->selectionState()->setCurrentID(id(2));
    library->selectionState()->setSelection({id(2)});
    ui.settle();
    EXPECT_FALSE(ui.item(QStringLiteral("selectionChip"))->isVisible()) << "one selected photo: no chip";
    // The selected places are the middle two of four, so in either direction of the name order
    // they are photos[1] and photos[2], the two labelled green below. The filter thus keeps the
    // whole selection in view.
    library->selectionState()->setSelection({id(1), id(2)});
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("selectionChip"))->isVisible());
    LibraryFilter filtered;
    filtered.flag = LibraryFilter::FlagFilter::All;
    filtered.label = ColorLabel::Green;
    photos[1]->setLabel(ColorLabel::Green);
    photos[2]->setLabel(ColorLabel::Green);
    library->browsing()->setFilter(filtered);
    ui.settle();
    ui.screenshot(QStringLiteral("culling-filter-bar"));
    ui.click(ui.item(QStringLiteral("selectionChipClear")));
    // Clearing from the chip reduces the selection to one photo, not to none.
    EXPECT_EQ(library->selectionState()->selection().size(), 1u);
}

TEST_F(FilterBarTest, PhotoMenuCountsTheSelectionOnlyWhenTheClickedPhotoIsInIt) {
    // The check below that pasting is disabled relies on this, as an edit copied earlier would
    // enable the entry.
    QGuiApplication::clipboard()->clear();  // copies of earlier tests live on the system clipboard
    makeProject(8);
    library->selectionState()->setSelection({id(0), id(1), id(2), id(3), id(4)});
    library->selectionState()->setCurrentID(id(0));

    // Place 6 lies outside the selected 0 to 4, so the entries speak of one photo and the sync
    // entries, which need other selected photos, are absent.
    const MenuSections outside = photoMenu(library->browsing()->visible()[6]);
    EXPECT_TRUE(findMenuItem(outside, "Dán chỉnh sửa cho 1 ảnh"));
    EXPECT_TRUE(findMenuItem(outside, "Xuất 1 ảnh"));
    EXPECT_FALSE(findMenuItem(outside, "Đồng bộ từ ảnh này sang 4 ảnh…"));
    EXPECT_FALSE(findMenuItem(outside, "Đồng bộ màu 4 ảnh theo ảnh này"));
    EXPECT_FALSE(findMenuItem(outside, "Dán chỉnh sửa cho 1 ảnh")->enabled) << "nothing copied yet";

    // Place 3 is in the selection: paste and export count all five, while the sync entries count
    // four, the selection less the clicked photo that serves as the source.
    const MenuSections inside = photoMenu(library->browsing()->visible()[3]);
    EXPECT_TRUE(findMenuItem(inside, "Dán chỉnh sửa cho 5 ảnh"));
    EXPECT_TRUE(findMenuItem(inside, "Xuất 5 ảnh"));
    EXPECT_TRUE(findMenuItem(inside, "Đồng bộ từ ảnh này sang 4 ảnh…"));
    EXPECT_TRUE(findMenuItem(inside, "Đồng bộ màu 4 ảnh theo ảnh này"));
    EXPECT_FALSE(findMenuItem(inside, "Đồng bộ chỉnh sửa sang ảnh này…")) << "the grid view has no edit-view sync";
    EXPECT_TRUE(findMenuItem(inside, "Bỏ khỏi album")) << "a project is browsed";

    choose(inside, "★★");
    for (int p = 0; p < 5; ++p) EXPECT_EQ(library->browsing()->visible()[std::size_t(p)]->rating(), 2);
    // These sections were built before the rating was given, and their action still applies to
    // photo 6, which it also makes the selection.
    choose(outside, "Chọn (P)");
    EXPECT_EQ(library->selectionState()->selection(), std::set<Uuid>{id(6)})
        << "outside the selection: the photo alone";
    EXPECT_EQ(photos[6]->flag(), PhotoFlag::Pick);
    // The menu is built again after the flag was set, so this choice acts as a toggle and takes
    // the flag off.
    choose(photoMenu(library->browsing()->visible()[6]), "Chọn (P)");
    EXPECT_EQ(photos[6]->flag(), PhotoFlag::None) << "choosing the pick flag again removes it";

    library->navigation()->setViewMode(ViewMode::Edit);
    // In the edit view the entry depends on the current photo: clicked on itself, photo 6 offers
    // to sync to others, while photo 2 offers to receive the edit.
    library->selectionState()->setCurrentID(id(6));
    EXPECT_TRUE(findMenuItem(photoMenu(library->browsing()->visible()[6]), "Đồng bộ chỉnh sửa sang ảnh khác…"));
    EXPECT_TRUE(findMenuItem(photoMenu(library->browsing()->visible()[2]), "Đồng bộ chỉnh sửa sang ảnh này…"));
}

// The export, colour-match and virtual-copy entries act on the library: the export on the
// targets, the match from the clicked photo onto the rest of the selection, the copy of the
// clicked photo alone.
TEST_F(FilterBarTest, PhotoMenuExportsMatchesColoursAndMakesVirtualCopies) {
    makeProject(8);
    library->selectionState()->setSelection({id(0), id(1), id(2), id(3), id(4)});
    library->selectionState()->setCurrentID(id(0));

    choose(photoMenu(library->browsing()->visible()[3]), "Xuất 5 ảnh");
    EXPECT_EQ(library->selectionState()->selection().size(), 5u) << "inside the selection: all five";
    // The wait ends when the queue is empty and a record exists. A timeout gives nullopt, which
    // never equals 5, so it fails here too. The record counts five although the source files do
    // not exist.
    EXPECT_EQ(exportedCount(), 5u) << "one job of the five photos";

    choose(photoMenu(library->browsing()->visible()[3]), "Đồng bộ màu 4 ảnh theo ảnh này");
    EXPECT_EQ(library->selectionState()->current(), photos[3]) << "the clicked photo is the reference";
    EXPECT_EQ(library->selectionState()->selection().size(), 5u);
    EXPECT_TRUE(library->editOperations()->colorMatchProgress()) << "the match started";
    // Seeing the match start is enough for this test, so it is stopped before the next menu
    // action.
    library->editOperations()->cancelColorMatch();

    // Photo 6 is outside the selection and is not the current photo, so the copy must follow the
    // click. Eight photos become nine, and the copy becomes the current one.
    choose(photoMenu(library->browsing()->visible()[6]), "Tạo bản sao ảo");
    ASSERT_EQ(library->browsing()->visible().size(), 9u);
    const PhotoRef copy = library->selectionState()->current();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->copyOf, photos[6]->id) << "a copy of the clicked photo, not of the former current one";
    // The copy is an item with its own id that shares the original's file path; no second file is
    // involved.
    EXPECT_EQ(copy->url, photos[6]->url);
}

// The file manager opens on the folder of the photo's last export, else on its own folder, on
// the desktop the library was given.
TEST_F(FilterBarTest, PhotoMenuRevealsTheLastExportsFolderElseThePhotosOwn) {
    // Stands in for the desktop: it records the folders it is asked to reveal, and answers a file
    // choice at once with nothing chosen.
    struct RevealingDesktop : Desktop {
        std::vector<std::filesystem::path> revealed;
        void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(std::nullopt); }
        void reveal(const std::filesystem::path& folder) override { revealed.push_back(folder); }
    };
    makeProject(3);
    // The test keeps its own reference so that it can read the recorded folders after the library
    // has used the desktop.
    const auto desktop = std::make_shared<RevealingDesktop>();
    library->setDesktop(desktop);
    const PhotoRef photo = library->browsing()->visible()[1];
    choose(photoMenu(photo), "Hiện trong trình quản lý tệp");
    // Only the path is recorded on the photo and no file is written; the second reveal is expected
    // to take the parent of this path, the folder Xuat.
    photo->setExportedURL(folder / "Xuat" / "b.jpg");
    choose(photoMenu(photo), "Hiện trong trình quản lý tệp");
    // The order matters: the first call came before any export and gives the photo's own folder,
    // the second gives the export's.
    EXPECT_EQ(desktop->revealed, (std::vector<std::filesystem::path>{photo->url.parent_path(), folder / "Xuat"}));
}

}  // namespace
}  // namespace velmora::test
