/*
 * Drives the setters of editTools() and reads the state back: the retouch tool a tab brings along,
 * the zoom and pan, the mask overlay and canvas, the before view and the brush circle. The chosen
 * tab is also written to Library::defaults() under "editTab", which outlives a library object, so
 * a library built later starts from it. The fixture therefore clears that key around each test.
 * The brush test moves time by hand through the fixture's loop.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Tool = EditToolState::RetouchTool;

class EditToolsTest : public test::LibraryFixture {
protected:
    // The key goes before the base set-up runs, so that nothing built there starts on a tab an
    // earlier test stored.
    void SetUp() override {
        Library::defaults().remove("editTab");
        LibraryFixture::SetUp();
    }
    void TearDown() override {
        Library::defaults().remove("editTab");
        LibraryFixture::TearDown();
    }
};

// Entering Body keeps a tool it offers and otherwise falls back to Height, entering Retouch picks
// Heal, and Color leaves the tool as it was.
TEST_F(EditToolsTest, TabsChooseTheirRetouchTool) {
    const struct {
        EditModule from;
        Tool before;
        EditModule to;
        Tool want;
        const char* why;
    } cases[] = {
        {EditModule::Retouch, Tool::Liquify, EditModule::Body, Tool::Liquify, "the body tab keeps liquify"},
        {EditModule::Retouch, Tool::Heal, EditModule::Body, Tool::Height, "the body tab has no healing"},
        {EditModule::Body, Tool::Slim, EditModule::Retouch, Tool::Heal, "the retouch tab always heals"},
        {EditModule::Retouch, Tool::Zoom, EditModule::Color, Tool::Zoom, "other tabs leave the tool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        library->editTools()->setEditTab(c.from);
        // Set after the first tab, because entering a tab can replace the tool: in row one,
        // entering Retouch picks Heal, which would overwrite a Liquify set earlier.
        library->editTools()->setRetouchTool(c.before);
        library->editTools()->setEditTab(c.to);
        EXPECT_EQ(library->editTools()->retouchTool(), c.want);
    }
}

TEST_F(EditToolsTest, OnlyANewTabIsStoredAndTheCropTabResetsTheView) {
    library->editTools()->setEditTab(EditModule::Portrait);  // the initial tab: nothing to store
    EXPECT_FALSE(Library::defaults().contains("editTab"));
    library->editTools()->setEditTab(EditModule::Crop);
    EXPECT_EQ(Library::defaults().string("editTab"), "crop");

    // Leaving Crop first makes the next call a real change of tab; zoom 3 and the shifted pan give
    // the reset something to undo.
    library->editTools()->setEditTab(EditModule::Color);
    library->editTools()->setZoom(3);
    library->editTools()->setPan({40, -12});
    library->editTools()->setEditTab(EditModule::Crop);  // opened before: reset again
    EXPECT_EQ(library->editTools()->zoom(), 1.0);
    EXPECT_EQ(library->editTools()->pan(), PointD{});

    library->editTools()->setZoom(2);
    library->editTools()->setEditTab(EditModule::Crop);  // the same tab: nothing happens
    EXPECT_EQ(library->editTools()->zoom(), 2.0);

    // The new library is built before the assignment releases the old one, so the tab it restores
    // must have been stored when it was chosen, not at shutdown.
    library = makeLibrary(fastOptions());
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Crop);  // restored at start
    // A stored name that matches no tab falls back to the initial Portrait.
    Library::defaults().setString("editTab", "nonsense");
    library = makeLibrary(fastOptions());
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Portrait);
}

// A change to another mask switches the overlay on; the ids here belong to no photo, so the switch
// does not depend on finding the mask.
TEST_F(EditToolsTest, SelectingAMaskShowsItsOverlay) {
    const Uuid mask = Uuid::random(), other = Uuid::random();
    library->editTools()->setShowMask(false);
    library->editTools()->setSelectedLocalID(mask);
    EXPECT_TRUE(library->editTools()->showMask());
    library->editTools()->setSelectedLocalID(std::nullopt);
    EXPECT_TRUE(library->editTools()->showMask());  // deselecting keeps the switch on

    library->editTools()->setSelectedLocalID(mask);
    library->editTools()->setShowMask(false);
    library->editTools()->setSelectedLocalID(mask);  // the same mask again only refreshes the overlay
    EXPECT_FALSE(library->editTools()->showMask());
    library->editTools()->setSelectedLocalID(other);
    EXPECT_TRUE(library->editTools()->showMask());
}

// The canvas is active when edit mode, the mask tab, a selected mask and a selected component of a
// drawn kind come together. Each false row breaks one of these conditions.
TEST_F(EditToolsTest, TheMaskCanvasIsActiveForDrawnComponentsOfTheSelectedMask) {
    const PhotoRef photo = add({"a.jpg", 0});
    EditSettings settings;
    LocalAdjustment mask;
    const MaskComponent brush(MaskComponent::Kind::Brush), sky(MaskComponent::Kind::Sky);
    const MaskComponent radial(MaskComponent::Kind::Radial);
    mask.components = {brush, sky, radial};
    // An empty mask comes first, so the selected one has to be found by its id and not by its
    // position.
    settings.local = {LocalAdjustment{}, mask};
    photo->setSettings(settings);
    library->browsing()->refreshVisible(false);
    library->editTools()->setSelectedLocalID(mask.id);

    const struct {
        ViewMode mode;
        EditModule tab;
        std::optional<Uuid> component;
        bool want;
        const char* why;
    } cases[] = {
        {ViewMode::Grid, EditModule::Local, brush.id, false, "not in the grid"},
        {ViewMode::Edit, EditModule::Local, sky.id, false, "a sky mask is not drawn"},
        {ViewMode::Edit, EditModule::Local, radial.id, true, "a radial gradient is placed on the canvas"},
        {ViewMode::Edit, EditModule::Local, brush.id, true, "a brush is drawn"},
        {ViewMode::Edit, EditModule::Color, brush.id, false, "only in the mask tab"},
        {ViewMode::Edit, EditModule::Local, Uuid::random(), false, "no such component"},
        {ViewMode::Edit, EditModule::Local, std::nullopt, false, "no component selected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        library->navigation()->setViewMode(c.mode);
        library->editTools()->setEditTab(c.tab);
        library->editTools()->setSelectedComponentID(c.component);
        EXPECT_EQ(library->editTools()->maskCanvasActive(), c.want);
    }
    // The last row left the editor on the mask tab. That alone makes maskEditing() true, with
    // neither a mask nor a component selected.
    library->editTools()->setSelectedLocalID(std::nullopt);
    EXPECT_FALSE(library->editTools()->maskCanvasActive());
    EXPECT_TRUE(library->editTools()->maskEditing());
    EXPECT_FALSE(library->editTools()->cropEditing());
}

// Split clears the before view, and leaving Split does not bring it back. Setting Off while it is
// already off leaves a before view alone.
TEST_F(EditToolsTest, ComparingTurnsTheBeforeViewOff) {
    library->editTools()->setShowBefore(true);
    library->editTools()->setCompare(EditToolState::CompareMode::Split);
    EXPECT_FALSE(library->editTools()->showBefore());
    library->editTools()->setCompare(EditToolState::CompareMode::Off);
    EXPECT_FALSE(library->editTools()->showBefore());
    library->editTools()->setShowBefore(true);
    library->editTools()->setCompare(EditToolState::CompareMode::Off);
    EXPECT_TRUE(library->editTools()->showBefore());
}

TEST_F(EditToolsTest, TheBrushCircleLingersAfterTheLastChange) {
    // A linger of 1000 ms on the hand-driven loop makes the moment of hiding exact.
    library = makeLibrary({.brushPreviewLinger = 1000ms, .remoteHandOver = 450ms, .loop = &loop});
    library->editTools()->setMaskBrushSize(0.04);  // the current size: no circle
    EXPECT_FALSE(library->editTools()->brushPreview());

    QSignalSpy changes(library->editTools(), &EditToolState::brushPreviewChanged);
    // The sizes are set at 0, 900 and 1800 ms and the loop ends at 2700 ms. The last change puts
    // the hide at 2800 ms, so the circle is still there at 2799 and gone one step later.
    for (double size : {0.05, 0.06, 0.07}) {
        library->editTools()->setMaskBrushSize(size);
        EXPECT_EQ(library->editTools()->brushPreview(), size);
        loop.advance(900ms);  // each change restarts the linger
    }
    EXPECT_EQ(library->editTools()->brushPreview(), 0.07);
    loop.advance(99ms);
    EXPECT_EQ(library->editTools()->brushPreview(), 0.07) << "shown until the last change's full delay";
    loop.advance(1ms);
    EXPECT_FALSE(library->editTools()->brushPreview());
    EXPECT_EQ(changes.count(), 4);  // three sizes, then one hide
}

}  // namespace
}  // namespace velmora
