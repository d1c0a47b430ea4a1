#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/LibraryParts.h"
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
        p.push_back(nullptr);
        for (int i = 1; i <= 9; ++i) p.push_back(add({"p" + std::to_string(i) + ".jpg", i * 10.0}));
        browsingOf(*library).refreshVisible(false);
    }
    std::set<Uuid> ids(std::initializer_list<int> numbers) const {
        std::set<Uuid> set;
        for (int n : numbers) set.insert(p[n]->id);
        return set;
    }
    std::vector<PhotoRef> p;
};

TEST_F(SelectionTest, ShiftClickRangesRunFromTheCurrentPhotoAndAddUp) {
    selectionStateOf(*library).select(p[3]);
    selectionStateOf(*library).select(p[7], {.range = true});
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({3, 4, 5, 6, 7}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[7]->id);
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[3]->id);

    selectionStateOf(*library).select(p[1], {.range = true});
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[1]->id);
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[3]->id);
}

TEST_F(SelectionTest, ShiftClickWithoutACurrentPhotoIsAPlainClick) {
    selectionStateOf(*library).setCurrentID(std::nullopt);
    selectionStateOf(*library).setSelection(ids({2, 4}));
    selectionStateOf(*library).select(p[6], {.range = true});
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({6}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[6]->id);
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[2]->id);  // selected when clicked: it stays
}

TEST_F(SelectionTest, CommandClickToggles) {
    selectionStateOf(*library).select(p[5]);
    selectionStateOf(*library).select(p[5], {.extend = true});  // the lone selected photo stays selected
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({5}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[5]->id);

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
        selectionStateOf(*library).setCurrentID(p[c.current]->id);
        selectionStateOf(*library).setSelection(selected);
        selectionStateOf(*library).select(p[c.clicked], {.extend = true});
        selected.erase(p[c.clicked]->id);
        EXPECT_EQ(selectionStateOf(*library).selection(), selected);
        EXPECT_EQ(selectionStateOf(*library).currentID(), p[c.wantCurrent]->id);
    }
}

TEST_F(SelectionTest, InTheEditViewModifiedClicksKeepTheEditedPhoto) {
    navigationOf(*library).open(p[4]);
    EXPECT_EQ(navigationOf(*library).viewMode(), ViewMode::Edit);
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
    selectionStateOf(*library).select(p[6], {.extend = true});
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({4, 6}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[4]->id);
    selectionStateOf(*library).select(p[8], {.range = true});
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({4, 5, 6, 7, 8}));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[4]->id);
    selectionStateOf(*library).select(p[6], {.extend = true});  // deselecting another photo leaves the edited one
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[4]->id);

    navigationOf(*library).backToProject();
    EXPECT_EQ(navigationOf(*library).viewMode(), ViewMode::Grid);
    selectionStateOf(*library).select(p[9], {.extend = true});  // in the grid the clicked photo becomes current
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[9]->id);
    navigationOf(*library).backToProject();
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Home);
}

TEST_F(SelectionTest, StepStopsAtTheEndsAndSelectsTheNewCurrentPhotoAlone) {
    selectionStateOf(*library).setSelection(ids({7, 8, 9}));
    selectionStateOf(*library).step(1);  // already the last photo
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[9]->id);
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({9}));
    selectionStateOf(*library).step(-6);
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[3]->id);
    selectionStateOf(*library).step(-100);
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[1]->id);

    selectionStateOf(*library).setCurrentID(std::nullopt);
    selectionStateOf(*library).step(-1);
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[1]->id);
    EXPECT_EQ(selectionStateOf(*library).selection(), ids({1}));
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[1]->id);

    browsingOf(*library).setSource(LibrarySource::album(Uuid::random()));
    selectionStateOf(*library).step(1);  // nothing visible: nothing happens
    EXPECT_FALSE(selectionStateOf(*library).currentID());
}

TEST_F(SelectionTest, TargetsAndSyncSource) {
    selectionStateOf(*library).setCurrentID(p[2]->id);
    selectionStateOf(*library).setSelection(ids({5}));
    EXPECT_THAT(selectionStateOf(*library).targets(), ElementsAre(p[2]));  // one selected photo that is not current
    EXPECT_EQ(selectionStateOf(*library).syncSource(), p[5]);              // the anchor follows the selection

    selectionStateOf(*library).setSelection(ids({6, 3, 9}));
    EXPECT_THAT(selectionStateOf(*library).targets(), ElementsAre(p[3], p[6], p[9]));
    selectionStateOf(*library).setSelectionAnchor(p[9]->id);
    EXPECT_EQ(selectionStateOf(*library).syncSource(), p[9]);
    selectionStateOf(*library).setSelectionAnchor(p[1]->id);  // not selected: the current photo
    EXPECT_EQ(selectionStateOf(*library).syncSource(), p[2]);

    browsingOf(*library).setFilter({.minRating = 1});  // nothing visible
    EXPECT_TRUE(selectionStateOf(*library).targets().empty());
}

TEST_F(SelectionTest, SelectAllAndSetSelectionKeepOrMoveTheAnchor) {
    selectionStateOf(*library).setCurrentID(p[4]->id);
    selectionStateOf(*library).setSelectionAnchor(p[1]->id);
    selectionStateOf(*library).setSelection(ids({2, 3}));
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[2]->id);  // the first selected photo in visible order
    selectionStateOf(*library).setSelection(ids({3, 5}));
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[3]->id);  // still selected: kept
    selectionStateOf(*library).selectAll();
    EXPECT_EQ(selectionStateOf(*library).selection().size(), 9u);
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(), p[3]->id);
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[4]->id);

    selectionStateOf(*library).setSelection({Uuid::random()});
    EXPECT_FALSE(selectionStateOf(*library).selectionAnchor());  // none of the selected photos is visible
    selectionStateOf(*library).selectAll();
    EXPECT_EQ(selectionStateOf(*library).selectionAnchor(),
              p[4]->id);  // the anchor was not selected: the current photo
}

TEST_F(SelectionTest, DeleteTakesPhotosOutOfTheBrowsedProjectOnly) {
    Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
    project.photoIDs = {p[1]->id, p[2]->id, p[3]->id};
    Album smart{.id = Uuid::random(), .name = "Năm sao", .kind = Album::Kind::smart({})};
    catalogOf(*library).setAlbums({project, smart});

    browsingOf(*library).setSource(LibrarySource::album(project.id));
    selectionStateOf(*library).setSelection(ids({1, 3}));
    selectionStateOf(*library).removeSelection();
    EXPECT_THAT(catalogOf(*library).album(project.id)->photoIDs, ElementsAre(p[2]->id));
    EXPECT_EQ(catalogOf(*library).items().size(), 9u);
    EXPECT_THAT(visibleIDs(), ElementsAre(p[2]->id));
    EXPECT_EQ(selectionStateOf(*library).currentID(), p[2]->id);
    EXPECT_TRUE(catalogOf(*library).savePending());

    // A smart album's members follow its rule: the photos go (asking) to the trash instead.
    browsingOf(*library).setSource(LibrarySource::album(smart.id));
    selectionStateOf(*library).removeSelection();
    EXPECT_THAT(catalogOf(*library).album(project.id)->photoIDs, ElementsAre(p[2]->id));
    EXPECT_EQ(catalogOf(*library).items().size(), 9u);
}

TEST_F(SelectionTest, SessionPanelOpensTheProjectAndMakesItActive) {
    Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
    catalogOf(*library).setAlbums({project});
    navigationOf(*library).open(p[1]);
    cameraUseOf(*library).openSessionPanel(std::nullopt, project.id);
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(project.id));
    EXPECT_EQ(catalogOf(*library).activeSessionID(), project.id);
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
    EXPECT_EQ(navigationOf(*library).viewMode(), ViewMode::Grid);
    EXPECT_EQ(cameraUseOf(*library).sessionTab(), CameraUse::SessionTab::Camera);  // no camera session open
    EXPECT_TRUE(cameraUseOf(*library).showTether());

    cameraUseOf(*library).openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
    EXPECT_EQ(cameraUseOf(*library).sessionTab(), CameraUse::SessionTab::Deliver);
    EXPECT_EQ(catalogOf(*library).activeSessionID(), project.id);
}

TEST_F(SelectionTest, NimbraScreenKeepsTheEarlierAlbumChoice) {
    exportsOf(*library).setShowExportJobs(true);
    navigationOf(*library).openNimbra("album-1");
    navigationOf(*library).openNimbra(std::nullopt);
    EXPECT_EQ(uploadsOf(*library).nimbraSelected(), "album-1");
    EXPECT_FALSE(exportsOf(*library).showExportJobs());
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Nimbra);
    navigationOf(*library).goHome();
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Home);
}

TEST_F(SelectionTest, TheCameraRemoteWaitsForTheSessionSheetToCloseAndBringsItBack) {
    library = makeLibrary({.brushPreviewLinger = 800ms, .remoteHandOver = 450ms, .loop = &loop});
    QSignalSpy remote(&cameraUseOf(*library), &CameraUse::cameraRemoteChanged);
    cameraUseOf(*library).setShowTether(true);
    cameraUseOf(*library).setTetherSheetOpen(true);
    cameraUseOf(*library).openCameraRemote();
    EXPECT_FALSE(cameraUseOf(*library).showTether());
    loop.advance(449ms);
    EXPECT_FALSE(cameraUseOf(*library).cameraRemote()) << "the sheet is still closing";
    loop.advance(1ms);
    EXPECT_TRUE(cameraUseOf(*library).cameraRemote());
    cameraUseOf(*library).openCameraRemote();  // already open: nothing
    EXPECT_EQ(remote.count(), 1);

    cameraUseOf(*library).closeCameraRemote();
    EXPECT_FALSE(cameraUseOf(*library).cameraRemote());
    EXPECT_FALSE(cameraUseOf(*library).showTether());
    loop.advance(449ms);
    EXPECT_FALSE(cameraUseOf(*library).showTether()) << "the remote is still closing";
    loop.advance(1ms);
    EXPECT_TRUE(cameraUseOf(*library).showTether());

    // Showing a shot from the remote drops the note: the panel does not come back.
    cameraUseOf(*library).openCameraRemote();
    loop.advance(450ms);
    ASSERT_TRUE(cameraUseOf(*library).cameraRemote());
    const PhotoRef shot = add({"shot.jpg", 5});
    cameraUseOf(*library).showFromCameraRemote(shot, false);
    EXPECT_FALSE(cameraUseOf(*library).reopenPanelAfterRemote());
    EXPECT_EQ(selectionStateOf(*library).currentID(), shot->id);
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
    loop.advance(60s);
    EXPECT_FALSE(cameraUseOf(*library).showTether()) << "the panel does not come back";

    cameraUseOf(*library).setTetherSheetOpen(false);
    cameraUseOf(*library).openCameraRemote();  // no sheet: at once
    EXPECT_TRUE(cameraUseOf(*library).cameraRemote());
}

}  // namespace
}  // namespace velmora
