#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/LibraryParts.h"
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
    void SetUp() override {
        libraryDefaults().remove("editTab");
        LibraryFixture::SetUp();
    }
    void TearDown() override {
        libraryDefaults().remove("editTab");
        LibraryFixture::TearDown();
    }
};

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
        editToolsOf(*library).setEditTab(c.from);
        editToolsOf(*library).setRetouchTool(c.before);
        editToolsOf(*library).setEditTab(c.to);
        EXPECT_EQ(editToolsOf(*library).retouchTool(), c.want);
    }
}

TEST_F(EditToolsTest, OnlyANewTabIsStoredAndTheCropTabResetsTheView) {
    editToolsOf(*library).setEditTab(EditModule::Portrait);  // the initial tab: nothing to store
    EXPECT_FALSE(libraryDefaults().contains("editTab"));
    editToolsOf(*library).setEditTab(EditModule::Crop);
    EXPECT_EQ(libraryDefaults().string("editTab"), "crop");

    editToolsOf(*library).setEditTab(EditModule::Color);
    editToolsOf(*library).setZoom(3);
    editToolsOf(*library).setPan({40, -12});
    editToolsOf(*library).setEditTab(EditModule::Crop);  // opened before: reset again
    EXPECT_EQ(editToolsOf(*library).zoom(), 1.0);
    EXPECT_EQ(editToolsOf(*library).pan(), PointD{});

    editToolsOf(*library).setZoom(2);
    editToolsOf(*library).setEditTab(EditModule::Crop);  // the same tab: nothing happens
    EXPECT_EQ(editToolsOf(*library).zoom(), 2.0);

    library = makeLibrary(fastOptions());
    EXPECT_EQ(editToolsOf(*library).editTab(), EditModule::Crop);  // restored at start
    libraryDefaults().setString("editTab", "nonsense");
    library = makeLibrary(fastOptions());
    EXPECT_EQ(editToolsOf(*library).editTab(), EditModule::Portrait);
}

TEST_F(EditToolsTest, SelectingAMaskShowsItsOverlay) {
    const Uuid mask = Uuid::random(), other = Uuid::random();
    editToolsOf(*library).setShowMask(false);
    editToolsOf(*library).setSelectedLocalID(mask);
    EXPECT_TRUE(editToolsOf(*library).showMask());
    editToolsOf(*library).setSelectedLocalID(std::nullopt);
    EXPECT_TRUE(editToolsOf(*library).showMask());  // deselecting keeps the switch on

    editToolsOf(*library).setSelectedLocalID(mask);
    editToolsOf(*library).setShowMask(false);
    editToolsOf(*library).setSelectedLocalID(mask);  // the same mask again only refreshes the overlay
    EXPECT_FALSE(editToolsOf(*library).showMask());
    editToolsOf(*library).setSelectedLocalID(other);
    EXPECT_TRUE(editToolsOf(*library).showMask());
}

TEST_F(EditToolsTest, TheMaskCanvasIsActiveForDrawnComponentsOfTheSelectedMask) {
    const PhotoRef photo = add({"a.jpg", 0});
    EditSettings settings;
    LocalAdjustment mask;
    const MaskComponent brush(MaskComponent::Kind::Brush), sky(MaskComponent::Kind::Sky);
    const MaskComponent radial(MaskComponent::Kind::Radial);
    mask.components = {brush, sky, radial};
    settings.local = {LocalAdjustment{}, mask};
    photo->setSettings(settings);
    browsingOf(*library).refreshVisible(false);
    editToolsOf(*library).setSelectedLocalID(mask.id);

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
        navigationOf(*library).setViewMode(c.mode);
        editToolsOf(*library).setEditTab(c.tab);
        editToolsOf(*library).setSelectedComponentID(c.component);
        EXPECT_EQ(editToolsOf(*library).maskCanvasActive(), c.want);
    }
    editToolsOf(*library).setSelectedLocalID(std::nullopt);
    EXPECT_FALSE(editToolsOf(*library).maskCanvasActive());
    EXPECT_TRUE(editToolsOf(*library).maskEditing());
    EXPECT_FALSE(editToolsOf(*library).cropEditing());
}

TEST_F(EditToolsTest, ComparingTurnsTheBeforeViewOff) {
    editToolsOf(*library).setShowBefore(true);
    editToolsOf(*library).setCompare(EditToolState::CompareMode::Split);
    EXPECT_FALSE(editToolsOf(*library).showBefore());
    editToolsOf(*library).setCompare(EditToolState::CompareMode::Off);
    EXPECT_FALSE(editToolsOf(*library).showBefore());
    editToolsOf(*library).setShowBefore(true);
    editToolsOf(*library).setCompare(EditToolState::CompareMode::Off);
    EXPECT_TRUE(editToolsOf(*library).showBefore());
}

TEST_F(EditToolsTest, TheBrushCircleLingersAfterTheLastChange) {
    library = makeLibrary({.brushPreviewLinger = 1000ms, .remoteHandOver = 450ms, .loop = &loop});
    editToolsOf(*library).setMaskBrushSize(0.04);  // the current size: no circle
    EXPECT_FALSE(editToolsOf(*library).brushPreview());

    QSignalSpy changes(&editToolsOf(*library), &EditToolState::brushPreviewChanged);
    for (double size : {0.05, 0.06, 0.07}) {
        editToolsOf(*library).setMaskBrushSize(size);
        EXPECT_EQ(editToolsOf(*library).brushPreview(), size);
        loop.advance(900ms);  // each change restarts the linger
    }
    EXPECT_EQ(editToolsOf(*library).brushPreview(), 0.07);
    loop.advance(99ms);
    EXPECT_EQ(editToolsOf(*library).brushPreview(), 0.07) << "shown until the last change's full delay";
    loop.advance(1ms);
    EXPECT_FALSE(editToolsOf(*library).brushPreview());
    EXPECT_EQ(changes.count(), 4);  // three sizes, then one hide
}

}  // namespace
}  // namespace velmora
