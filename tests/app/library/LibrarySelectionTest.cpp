/*
 * Walks a library of nine photos through clicks, steps, filters, deletion, navigation and the
 * camera remote, and compares the resulting state with grid numbers. The selection is a set of
 * ids, kept apart from the current photo and from the anchor, so many tests set the three
 * separately and then check how one call moves the others. Ranges, steps and targets work on the
 * visible list, which the set-up refreshes once after adding the photos. The remote test replaces
 * the library and moves its timers by hand.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Kind = LibrarySource::Kind;

// Nine photos ten seconds apart (no bursts), shown oldest first; p[1] … p[9] as in the grid.
class SelectionTest : public test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // The null entry takes index 0, so that p[1] is the first photo and indexes match grid
        // numbers.
        p.push_back(nullptr);
        // The second value runs from 10 to 90, which lets later tests add a photo after the nine
        // (100) or before them (5).
        for (int i = 1; i <= 9; ++i) p.push_back(add({"p" + std::to_string(i) + ".jpg", i * 10.0}));
        // Adding photos leaves the visible list stale, and the tests depend on its order, so it is
        // refreshed once all nine are in.
        library->browsing()->refreshVisible(false);
    }
    // Turns grid numbers into the set the selection is compared with. The order of the numbers
    // does not matter, but they must lie between 1 and 9: p[0] is null and is dereferenced here.
    std::set<Uuid> ids(std::initializer_list<int> numbers) const {
        std::set<Uuid> set;
        for (int n : numbers) set.insert(p[n]->id);
        return set;
    }
    std::vector<PhotoRef> p;
};

TEST_F(SelectionTest, ShiftClickRangesRunFromTheCurrentPhotoAndAddUp) {
    library->selectionState()->select(p[3]);
    // Both ends of the range are included. The clicked photo becomes current, while the anchor
    // stays where the plain click put it.
    library->selectionState()->select(p[7], {.range = true});
    EXPECT_EQ(library->selectionState()->selection(), ids({3, 4, 5, 6, 7}));
    EXPECT_EQ(library->selectionState()->currentID(), p[7]->id);
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[3]->id);

    // Runs back from the current p[7] to p[1] and keeps what was selected. A fresh range from the
    // anchor p[3] would have left only 1, 2 and 3.
    library->selectionState()->select(p[1], {.range = true});
    EXPECT_EQ(library->selectionState()->selection(), ids({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(library->selectionState()->currentID(), p[1]->id);
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[3]->id);
}

TEST_F(SelectionTest, ShiftClickWithoutACurrentPhotoIsAPlainClick) {
    library->selectionState()->setCurrentID(std::nullopt);
    // Also places the anchor: it goes to p[2], the first of the two in visible order, which the
    // last check relies on.
    library->selectionState()->setSelection(ids({2, 4}));
    // With no current photo a range has no starting point, so the click replaces 2 and 4 instead
    // of adding to them.
    library->selectionState()->select(p[6], {.range = true});
    EXPECT_EQ(library->selectionState()->selection(), ids({6}));
    EXPECT_EQ(library->selectionState()->currentID(), p[6]->id);
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[2]->id);  // selected when clicked: it stays
}

TEST_F(SelectionTest, CommandClickToggles) {
    library->selectionState()->select(p[5]);
    library->selectionState()->select(p[5], {.extend = true});  // the lone selected photo stays selected
    EXPECT_EQ(library->selectionState()->selection(), ids({5}));
    EXPECT_EQ(library->selectionState()->currentID(), p[5]->id);

    // Each row starts from the same three photos and command-clicks one of them away. In the
    // first, 2 and 8 remain and 8 comes after 5; in the second nothing follows 8, so the choice
    // goes back to 5, not as far as 2.
    const struct {
        std::set<int> selected;
        int current;
        int clicked;
        int wantCurrent;
        const char* why;
    } cases[] = {
        {{2, 5, 8}, 5, 5, 8, "the current photo leaves: the next selected one after it"},
        {{2, 5, 8}, 8, 8, 5, "the last one leaves: the nearest selected one before it"},
        {{2, 5, 8}, 5, 2, 5, "another photo leaves: the current photo stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::set<Uuid> selected;
        for (int n : c.selected) selected.insert(p[n]->id);
        library->selectionState()->setCurrentID(p[c.current]->id);
        // Comes without a change of current photo, so the row's pair of current and selected
        // photos holds until the click.
        library->selectionState()->setSelection(selected);
        library->selectionState()->select(p[c.clicked], {.extend = true});
        // The starting set less the clicked photo is what must remain, so the same variable serves
        // as the expectation.
        selected.erase(p[c.clicked]->id);
        EXPECT_EQ(library->selectionState()->selection(), selected);
        EXPECT_EQ(library->selectionState()->currentID(), p[c.wantCurrent]->id);
    }
}

TEST_F(SelectionTest, InTheEditViewModifiedClicksKeepTheEditedPhoto) {
    // Opening a photo makes it current and selects it too, which is why 4 is in the selection
    // after the first modified click.
    library->navigation()->open(p[4]);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Edit);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    library->selectionState()->select(p[6], {.extend = true});
    EXPECT_EQ(library->selectionState()->selection(), ids({4, 6}));
    EXPECT_EQ(library->selectionState()->currentID(), p[4]->id);
    // The range starts at the edited p[4], not at p[6] which was clicked last, and so brings in 5
    // and 7 as well.
    library->selectionState()->select(p[8], {.range = true});
    EXPECT_EQ(library->selectionState()->selection(), ids({4, 5, 6, 7, 8}));
    EXPECT_EQ(library->selectionState()->currentID(), p[4]->id);
    library->selectionState()->select(p[6], {.extend = true});  // deselecting another photo leaves the edited one
    EXPECT_EQ(library->selectionState()->currentID(), p[4]->id);

    // Going back takes two calls: the first leaves the Edit view for the grid of the same project,
    // the second leaves the project for Home.
    library->navigation()->backToProject();
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
    library->selectionState()->select(p[9], {.extend = true});  // in the grid the clicked photo becomes current
    EXPECT_EQ(library->selectionState()->currentID(), p[9]->id);
    library->navigation()->backToProject();
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
}

TEST_F(SelectionTest, StepStopsAtTheEndsAndSelectsTheNewCurrentPhotoAlone) {
    library->selectionState()->setSelection(ids({7, 8, 9}));
    // The current photo cannot move, yet the call still reduces the selection of three to that one
    // photo.
    library->selectionState()->step(1);  // already the last photo
    EXPECT_EQ(library->selectionState()->currentID(), p[9]->id);
    EXPECT_EQ(library->selectionState()->selection(), ids({9}));
    // Six back from 9 is 3; the next call would land far below 1 and is held at the first photo.
    library->selectionState()->step(-6);
    EXPECT_EQ(library->selectionState()->currentID(), p[3]->id);
    library->selectionState()->step(-100);
    EXPECT_EQ(library->selectionState()->currentID(), p[1]->id);

    library->selectionState()->setCurrentID(std::nullopt);
    // Without a current photo there is nothing to count from, so even a step backwards lands on
    // the first visible photo and selects it.
    library->selectionState()->step(-1);
    EXPECT_EQ(library->selectionState()->currentID(), p[1]->id);
    EXPECT_EQ(library->selectionState()->selection(), ids({1}));
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[1]->id);

    // No album has this random id, so the source shows no photos, and p[1], current until now, is
    // not current afterwards.
    library->browsing()->setSource(LibrarySource::album(Uuid::random()));
    library->selectionState()->step(1);  // nothing visible: nothing happens
    EXPECT_FALSE(library->selectionState()->currentID());
}

// Views that show the current photo follow this one signal; they read it after the library's own
// parts took the change (the grid's list already marked stale).
TEST_F(SelectionTest, TheCurrentPhotoIsAnnouncedAfterAnotherIdOrACatalogChange) {
    SelectionState& selection = *library->selectionState();
    std::vector<std::pair<PhotoRef, bool>> heard;  // the current photo, and whether the list was stale
    // Both values are read inside the slot, because the test is about what a listener sees at the
    // moment of the signal, not about the state once everything has settled.
    QObject::connect(&selection, &SelectionState::currentPhotoChanged, &selection,
                     [&] { heard.emplace_back(selection.current(), library->browsing()->visibleStale()); });

    selection.setCurrentID(p[2]->id);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, p[2]);

    // The current id stays p[2], but a view may hold data from before the catalog changed, so the
    // signal has to come again.
    add({"p10.jpg", 100.0});
    // Only a lower bound is checked, as one addition may be announced more than once; the last
    // announcement is the one examined.
    ASSERT_GE(heard.size(), 2u) << "the same id, but the catalog's photos changed";
    EXPECT_EQ(heard.back().first, p[2]);
    EXPECT_TRUE(heard.back().second);
}

TEST_F(SelectionTest, TargetsAndSyncSource) {
    library->selectionState()->setCurrentID(p[2]->id);
    library->selectionState()->setSelection(ids({5}));
    // A single selected photo does not outweigh the current one: with 2 current and only 5
    // selected, an action goes to 2.
    EXPECT_THAT(library->selectionState()->targets(), ElementsAre(p[2]));  // one selected photo that is not current
    EXPECT_EQ(library->selectionState()->syncSource(), p[5]);              // the anchor follows the selection

    library->selectionState()->setSelection(ids({6, 3, 9}));
    // With several photos selected they are the targets, in visible order, and the current p[2] is
    // left out because it is not among them.
    EXPECT_THAT(library->selectionState()->targets(), ElementsAre(p[3], p[6], p[9]));
    library->selectionState()->setSelectionAnchor(p[9]->id);
    EXPECT_EQ(library->selectionState()->syncSource(), p[9]);
    // An anchor outside the selection is accepted but not used as the source, so the answer falls
    // back to p[2], although that is not selected either.
    library->selectionState()->setSelectionAnchor(p[1]->id);  // not selected: the current photo
    EXPECT_EQ(library->selectionState()->syncSource(), p[2]);

    // The photos carry no rating, so the filter hides all nine, and targets are drawn from visible
    // photos only.
    library->browsing()->setFilter({.minRating = 1});  // nothing visible
    EXPECT_TRUE(library->selectionState()->targets().empty());
}

TEST_F(SelectionTest, SelectAllAndSetSelectionKeepOrMoveTheAnchor) {
    library->selectionState()->setCurrentID(p[4]->id);
    library->selectionState()->setSelectionAnchor(p[1]->id);
    // The anchor p[1] is not in the new selection, so it moves to a photo that is.
    library->selectionState()->setSelection(ids({2, 3}));
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[2]->id);  // the first selected photo in visible order
    // The anchor p[2] is not among 3 and 5, so it moves to p[3], the first of them in visible
    // order.
    library->selectionState()->setSelection(ids({3, 5}));
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[3]->id);  // still selected: kept
    // The anchor p[3] is already selected and stays; selecting everything does not move the
    // current photo either.
    library->selectionState()->selectAll();
    EXPECT_EQ(library->selectionState()->selection().size(), 9u);
    EXPECT_EQ(library->selectionState()->selectionAnchor(), p[3]->id);
    EXPECT_EQ(library->selectionState()->currentID(), p[4]->id);

    library->selectionState()->setSelection({Uuid::random()});
    EXPECT_FALSE(library->selectionState()->selectionAnchor());  // none of the selected photos is visible
    library->selectionState()->selectAll();
    EXPECT_EQ(library->selectionState()->selectionAnchor(),
              p[4]->id);  // the anchor was not selected: the current photo
}

TEST_F(SelectionTest, DeleteTakesPhotosOutOfTheBrowsedProjectOnly) {
    Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
    project.photoIDs = {p[1]->id, p[2]->id, p[3]->id};
    Album smart{.id = Uuid::random(), .name = "Năm sao", .kind = Album::Kind::smart({})};
    library->catalog().setAlbums({project, smart});

    library->browsing()->setSource(LibrarySource::album(project.id));
    library->selectionState()->setSelection(ids({1, 3}));
    // In a project only the membership goes: 1 and 3 leave its list, while the catalog still holds
    // all nine photos.
    library->selectionState()->removeSelection();
    EXPECT_THAT(library->catalog().album(project.id)->photoIDs, ElementsAre(p[2]->id));
    EXPECT_EQ(library->catalog().items().size(), 9u);
    EXPECT_THAT(visibleIDs(), ElementsAre(p[2]->id));
    // The current photo must be one that is still shown, and p[2] is the only one left.
    EXPECT_EQ(library->selectionState()->currentID(), p[2]->id);
    EXPECT_TRUE(library->catalog().savePending());

    // A smart album's members follow its rule: the photos go (asking) to the trash instead.
    library->browsing()->setSource(LibrarySource::album(smart.id));
    // The question is not answered here, so neither the project's list nor the catalog may have
    // changed yet.
    library->selectionState()->removeSelection();
    EXPECT_THAT(library->catalog().album(project.id)->photoIDs, ElementsAre(p[2]->id));
    EXPECT_EQ(library->catalog().items().size(), 9u);
}

TEST_F(SelectionTest, SessionPanelOpensTheProjectAndMakesItActive) {
    Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
    library->catalog().setAlbums({project});
    // Starts from the Edit view, so that the later check for the grid shows the panel call really
    // left it.
    library->navigation()->open(p[1]);
    // Without a tab the call picks one itself; the project id both changes the browsed source and
    // makes that project active.
    library->cameraUse()->openSessionPanel(std::nullopt, project.id);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(project.id));
    EXPECT_EQ(library->catalog().activeSessionID(), project.id);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Camera);  // no camera session open
    EXPECT_TRUE(library->cameraUse()->showTether());

    // Here the tab is given and the project is not, so the active project must stay as it was.
    library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver);
    EXPECT_EQ(library->catalog().activeSessionID(), project.id);
}

TEST_F(SelectionTest, NimbraScreenKeepsTheEarlierAlbumChoice) {
    // Switched on first, so that the check below proves that opening the screen switches it off.
    library->exports()->setShowExportJobs(true);
    library->navigation()->openNimbra("album-1");
    library->navigation()->openNimbra(std::nullopt);
    EXPECT_EQ(library->uploads()->nimbraSelected(), "album-1");
    EXPECT_FALSE(library->exports()->showExportJobs());
    EXPECT_EQ(library->navigation()->screen(), Screen::Nimbra);
    library->navigation()->goHome();
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
}

TEST_F(SelectionTest, TheCameraRemoteWaitsForTheSessionSheetToCloseAndBringsItBack) {
    // The delays run on a loop the test advances by hand, so both sides of the 450 ms limit can be
    // checked without real waiting. The spy comes after this line because it must watch the new
    // library's object.
    library = makeLibrary({.brushPreviewLinger = 800ms, .remoteHandOver = 450ms, .loop = &loop});
    QSignalSpy remote(library->cameraUse(), &CameraUse::cameraRemoteChanged);
    library->cameraUse()->setShowTether(true);
    library->cameraUse()->setTetherSheetOpen(true);
    // The panel is hidden at once, but the remote is shown only when the hand-over time has
    // passed: not at 449 ms, but at 450 ms.
    library->cameraUse()->openCameraRemote();
    EXPECT_FALSE(library->cameraUse()->showTether());
    loop.advance(449ms);
    EXPECT_FALSE(library->cameraUse()->cameraRemote()) << "the sheet is still closing";
    loop.advance(1ms);
    EXPECT_TRUE(library->cameraUse()->cameraRemote());
    library->cameraUse()->openCameraRemote();  // already open: nothing
    EXPECT_EQ(remote.count(), 1);

    // The way back mirrors the opening: the remote goes at once and the panel returns after the
    // same 450 ms.
    library->cameraUse()->closeCameraRemote();
    EXPECT_FALSE(library->cameraUse()->cameraRemote());
    EXPECT_FALSE(library->cameraUse()->showTether());
    loop.advance(449ms);
    EXPECT_FALSE(library->cameraUse()->showTether()) << "the remote is still closing";
    loop.advance(1ms);
    EXPECT_TRUE(library->cameraUse()->showTether());

    // Showing a shot from the remote drops the note: the panel does not come back.
    library->cameraUse()->openCameraRemote();
    loop.advance(450ms);
    ASSERT_TRUE(library->cameraUse()->cameraRemote());
    const PhotoRef shot = add({"shot.jpg", 5});
    library->cameraUse()->showFromCameraRemote(shot, false);
    EXPECT_FALSE(library->cameraUse()->reopenPanelAfterRemote());
    EXPECT_EQ(library->selectionState()->currentID(), shot->id);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    // Far longer than the hand-over time, so a return of the panel still waiting on the loop would
    // show up here.
    loop.advance(60s);
    EXPECT_FALSE(library->cameraUse()->showTether()) << "the panel does not come back";

    // With no sheet on screen there is no closing to wait for, so the loop is not advanced before
    // the check.
    library->cameraUse()->setTetherSheetOpen(false);
    library->cameraUse()->openCameraRemote();  // no sheet: at once
    EXPECT_TRUE(library->cameraUse()->cameraRemote());
}

}  // namespace
}  // namespace velmora
