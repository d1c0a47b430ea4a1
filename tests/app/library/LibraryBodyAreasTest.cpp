/*
 * Checks where zoom circles, slim areas, heal spots and the height band are placed, and how
 * selection and undo follow when areas are added or deleted. The fixture opens one photo and the
 * tests swap in hand-made faces and joints, or none, to steer the placement. Operations act on the
 * open photo and write to its settings, which the tests read back through manual(). Faces and
 * joints count y from the bottom while areas count it from the top, so expected values often have
 * the form 1 - y.
 */
#include "EditingFixture.h"

#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::test {
namespace {

class BodyAreasTest : public EditingFixture {
protected:
    EditOperations& ops() { return EditOperations::of(*library); }
    void SetUp() override {
        EditingFixture::SetUp();
        photo = addPhoto("a.jpg");
        open(photo);
    }
    // Faces of these widths (each as high as wide), left to right; joints as given (bottom-based).
    void analyse(const std::vector<double>& widths, PhotoAnalysis::Joints joints = {}) {
        auto analysis = std::make_shared<PhotoAnalysis>();
        // Faces start at x = 0.05 with gaps of 0.01 and their lower edge at 0.6. Widths {0.1, 0.1}
        // give boxes at 0.05 and 0.16, so the first centre is (0.1, 0.65).
        double x = 0.05;
        for (double w : widths) {
            analysis->faces.push_back({.bounds = {x, 0.6, w, w}});
            x += w + 0.01;
        }
        analysis->joints = std::move(joints);
        photo->analysis = analysis;
    }
    // Looks into the current settings on each call. Elements taken from its lists should be
    // fetched again after an add or delete, which can move them in memory.
    const ManualRetouch& manual() const { return photo->settings().manual; }
    PhotoRef photo;
};

TEST_F(BodyAreasTest, AZoomClickIsSizedFromTheWidestFace) {
    const struct {
        std::optional<std::vector<double>> faces;
        double radius;
        const char* why;
    } cases[] = {
        {std::vector<double>{0.5, 0.1}, 0.3, "0.9 × 0.5 is held at 0.3"},
        {std::vector<double>{0.02}, 0.05, "a tiny face gives the smallest circle"},
        {std::vector<double>{}, 0.108, "no face"},
        {std::nullopt, 0.108, "no analysis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.faces) analyse(*c.faces);
        else photo->analysis.reset();
        ops().addZoomArea(0.3, 0.4);
        ASSERT_FALSE(manual().zoom.empty());
        // Areas pile up from case to case, so the new one is the last in the list.
        const ZoomArea& added = manual().zoom.back();
        EXPECT_NEAR(added.radius, c.radius, 1e-12);
        EXPECT_EQ(std::tuple(added.x, added.y, added.amount), std::tuple(0.3, 0.4, 0.0));
        EXPECT_EQ(ops().zoomSelectedID(), added.id);
    }
}

TEST_F(BodyAreasTest, DefaultAreasFollowTheFacesAndTheTorso) {
    analyse({0.1, 0.1});
    // The face centre (0.1, 0.65) becomes (0.1, 0.35) counted from the top. The radius of 0.08
    // differs from a click, which would give 0.9 × 0.1 = 0.09.
    const ZoomArea circle = ops().defaultZoomCircle();
    EXPECT_NEAR(circle.x, 0.1, 1e-12) << "the first of equally wide faces";
    EXPECT_NEAR(circle.y, 1 - 0.65, 1e-12) << "turned top-based";
    EXPECT_NEAR(circle.radius, 0.08, 1e-12);

    analyse({0.1}, {{joint::kLeftShoulder, {0.4, 0.7}},
                    {joint::kRightShoulder, {0.6, 0.7}},
                    {joint::kLeftHip, {0.42, 0.4}},
                    {joint::kRightHip, {0.58, 0.4}}});
    // Counted from the top, the shoulders' midpoint is (0.5, 0.3) and the hips' (0.5, 0.6), so the
    // torso is 0.3 long and the shoulders 0.2 apart. That gives y = 0.51, a half length of 0.126
    // and a half width of 0.124.
    const SlimArea torso = ops().defaultBodyFrame();
    EXPECT_NEAR(torso.angle, 0, 1e-12) << "an upright person";
    EXPECT_NEAR(torso.x, 0.5, 1e-12);
    EXPECT_NEAR(torso.y, 0.6 + 0.3 * (0.3 - 0.6), 1e-12) << "30 % of the way from the hips to the shoulders";
    EXPECT_NEAR(torso.halfLength, 0.42 * 0.3, 1e-12);
    EXPECT_NEAR(torso.halfWidth, 0.62 * 0.2, 1e-12);

    const SlimArea clicked = ops().defaultBodyFrame(PointD{0.2, 0.3});
    EXPECT_EQ(std::tuple(clicked.x, clicked.y, clicked.angle), std::tuple(0.2, 0.3, 0.0))
        << "a click ignores the joints";
    EXPECT_NEAR(clicked.halfLength, 0.14, 1e-12);
    EXPECT_NEAR(clicked.halfWidth, 0.11, 1e-12);

    // Three of the four torso joints are not enough. The frame then stands upright at (0.5, 0.6),
    // and its x is not the face's centre, which lies at 0.1.
    analyse({0.1},
            {{joint::kLeftShoulder, {0.4, 0.7}}, {joint::kRightShoulder, {0.6, 0.7}}, {joint::kLeftHip, {0.42, 0.4}}});
    const SlimArea faceBased = ops().defaultBodyFrame();
    EXPECT_EQ(std::tuple(faceBased.x, faceBased.y, faceBased.angle), std::tuple(0.5, 0.6, 0.0)) << "a hip missing";

    photo->analysis.reset();
    const ZoomArea plain = ops().defaultZoomCircle();
    EXPECT_EQ(std::tuple(plain.x, plain.y, plain.radius), std::tuple(0.5, 0.45, 0.15));
}

TEST_F(BodyAreasTest, TheAddButtonCopiesTheSelectedAreaBesideIt) {
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Zoom);
    EditSettings settings = photo->settings();
    settings.manual.zoom = {ZoomArea{.x = 0.9, .y = 0.5, .radius = 0.1, .amount = 0.4}};
    library->setSettings(settings, photo);
    ops().setZoomSelectedID(settings.manual.zoom[0].id);
    // The copy goes to the right of the selected circle, held at 0.95 so that it stays inside the
    // picture. It does not take over the amount of 0.4, and it becomes the selection under an id
    // of its own.
    ops().addBodyArea();
    ASSERT_EQ(manual().zoom.size(), 2u);
    EXPECT_EQ(manual().zoom[1].x, 0.95) << "not 1.05";
    EXPECT_EQ(manual().zoom[1].amount, 0);
    EXPECT_NE(manual().zoom[1].id, manual().zoom[0].id);
    EXPECT_EQ(ops().zoomSelectedID(), manual().zoom[1].id);

    // With these tools the button must leave the settings untouched. `before` is a copy, so it
    // cannot change along with the photo.
    for (auto tool :
         {EditToolState::RetouchTool::Heal, EditToolState::RetouchTool::Liquify, EditToolState::RetouchTool::Height}) {
        library->editTools()->setRetouchTool(tool);
        const EditSettings before = photo->settings();
        ops().addBodyArea();
        EXPECT_EQ(photo->settings(), before);
    }
}

TEST_F(BodyAreasTest, DeletingHandsTheSelectionToTheNewestArea) {
    for (int i = 0; i < 3; ++i) ops().addSlimArea(0.2 * (i + 1), 0.5);
    const Uuid newest = manual().slim[2].id;
    // The middle one of three areas is selected, so after its deletion the selection has to jump
    // to another id. The newest id was copied beforehand because the list shifts.
    ops().setSlimSelectedID(manual().slim[1].id);
    wait(1);
    ops().deleteSelectedSlim();
    ASSERT_EQ(manual().slim.size(), 2u);
    EXPECT_EQ(ops().slimSelectedID(), newest);
    // One undo takes back the deletion alone: the count returns from 2 to 3 and the earlier adds
    // stay.
    library->editing()->undo();
    EXPECT_EQ(manual().slim.size(), 3u);

    EditSettings one = photo->settings();
    // With a single area left, deleting it leaves nothing to hand the selection to, so the
    // selection must become empty and not keep the deleted id.
    one.manual.slim.resize(1);
    library->setSettings(one, photo);
    ops().setSlimSelectedID(one.manual.slim[0].id);
    ops().deleteSelectedSlim();
    EXPECT_TRUE(manual().slim.empty());
    EXPECT_EQ(ops().slimSelectedID(), std::nullopt);

    const std::size_t steps = photo->undoStack.size();
    wait(1);
    ops().deleteSelectedHealSpot();
    EXPECT_EQ(photo->undoStack.size(), steps) << "no heal spot selected: no step";
}

TEST_F(BodyAreasTest, HealSpotsWithoutAWorkingImageTakeTheirSourceToTheRight) {
    ops().addHealSpot(0.99, 0.5);
    ASSERT_EQ(manual().heal.size(), 1u);
    const HealSpot& spot = manual().heal[0];
    EXPECT_EQ(spot.sourceX, 1) << "not 1.034";
    EXPECT_EQ(spot.mode, HealSpot::Mode::AI);
    EXPECT_EQ(spot.radius, library->editTools()->healSize());
    EXPECT_EQ(spot.feather, 0.5);
    EXPECT_EQ(ops().healSelectedID(), spot.id);

    ops().addHealPath({{0.2, 0.3}});
    EXPECT_EQ(manual().heal.size(), 1u) << "one point is no stroke";
    // A stroke is stored as its centre plus points relative to it: (0.2, 0.3) and (0.4, 0.5) give
    // the centre (0.3, 0.4) and offsets of -0.1 and +0.1. Its source lies three heal sizes to the
    // right.
    ops().addHealPath({{0.2, 0.3}, {0.4, 0.5}});
    ASSERT_EQ(manual().heal.size(), 2u);
    const HealSpot& path = manual().heal[1];
    EXPECT_NEAR(path.x, 0.3, 1e-12);
    EXPECT_NEAR(path.y, 0.4, 1e-12);
    ASSERT_EQ(path.path.size(), 2u);
    EXPECT_NEAR(path.path[0].x, -0.1, 1e-12);
    EXPECT_NEAR(path.path[1].y, 0.1, 1e-12);
    EXPECT_NEAR(path.sourceX, 0.3 + 3 * library->editTools()->healSize(), 1e-12);

    // Unlike slim areas, the remaining heal spot does not inherit the selection.
    ops().deleteSelectedHealSpot();
    EXPECT_EQ(manual().heal.size(), 1u);
    EXPECT_EQ(ops().healSelectedID(), std::nullopt);
}

TEST_F(BodyAreasTest, TheHeightBandComesFromTheStoredBandTheLegsOrTheFaces) {
    EXPECT_EQ(ops().heightBand(), HeightStretch{}) << "no analysis";

    // The band runs from hip to ankle, turned top-based: 0.5 and 0.1 become 0.5 and 0.9. An ankle
    // at 0.0 would give 1.0 and is held at 0.98.
    const struct { double hip, ankle, top, bottom; } legs[] = {{0.5, 0.1, 0.5, 0.9}, {0.3, 0.0, 0.7, 0.98}};
    for (const auto& c : legs) {
        analyse({}, {{joint::kLeftHip, {0.5, c.hip}}, {joint::kLeftAnkle, {0.5, c.ankle}}});
        const HeightStretch band = ops().heightBand();
        EXPECT_NEAR(band.top, c.top, 1e-12);
        EXPECT_NEAR(band.bottom, c.bottom, 1e-12);
    }

    analyse({0.1});
    EXPECT_NEAR(ops().heightBand().top, 1 - 0.6 + 0.02, 1e-12) << "below the lowest face";

    EditSettings stored = photo->settings();
    // Changing one field makes the stored band differ from the default, and it then wins although
    // the face from the step before is still in the analysis.
    stored.manual.height.keepFace = false;
    library->setSettings(stored, photo);
    EXPECT_EQ(ops().heightBand(), stored.manual.height);
}

TEST_F(BodyAreasTest, TheBodyTabPlacesAnAreaForItsTool) {
    library->editTools()->setEditTab(EditModule::Body);
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    ASSERT_EQ(manual().slim.size(), 1u) << "an empty photo gets a default area";
    EXPECT_EQ(manual().slim[0].amount, 0);
    EXPECT_EQ(ops().slimSelectedID(), manual().slim[0].id);
    // A random id names no area. Going to Height and back chooses Slim anew, which must repair the
    // selection without placing a second area.
    ops().setSlimSelectedID(Uuid::random());
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Height);
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    EXPECT_EQ(manual().slim.size(), 1u);
    EXPECT_EQ(ops().slimSelectedID(), manual().slim[0].id) << "a stale selection moves to the newest area";
}

}  // namespace
}  // namespace velmora::test
