/*
 * Checks the states behind the retouch and body panels, first as plain objects and then inside the
 * QML body panel. The fixture opens one photo in edit mode, and panel() wires a state to the same
 * library, so a value set through the state can be read back from the photo's settings or the edit
 * tools, and the other way round. Much of what is asserted is the conversion between the number a
 * slider shows and the fraction that is stored. The last two tests load kBodyPanel and reach its
 * controls and states by object name.
 */
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "retouch/BodyAutoState.h"
#include "retouch/BodyToolStates.h"
#include "retouch/RetouchPanelState.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <functional>
#include <type_traits>

namespace velmora::test {
namespace {

class RetouchPanelsTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        browse(wedding);
        // The source has to be browsed first, since visible() lists the photos of what is browsed,
        // and front() needs at least one.
        photo = library->browsing()->visible().front();
        library->navigation()->setViewMode(ViewMode::Edit);
        library->selectionState()->setCurrentID(photo->id);
    }

    // Builds a state and hands it the library's parts, as kBodyPanel does through properties. The
    // edit tools and operations go only to states derived from RetouchToolState; for other types
    // the two calls are dropped at compile time, so those types need not have the setters.
    template <class State>
    std::unique_ptr<State> panel() {
        auto state = std::make_unique<State>();
        state->setSelectionState(library->selectionState());
        state->setEditing(library->editing());
        if constexpr (std::is_base_of_v<ui::RetouchToolState, State>) {
            state->setEditTools(library->editTools());
            state->setEditOperations(library->editOperations());
        }
        return state;
    }
    // Edits a copy and hands it to the library in one call, so a callback that sets several fields
    // still makes a single change.
    void change(const std::function<void(EditSettings&)>& edit) {
        EditSettings settings = photo->settings();
        edit(settings);
        library->setSettings(settings, photo);
    }
    // Goes through the photo on each call, so a check made after a write sees the settings of that
    // moment.
    const ManualRetouch& manual() const { return photo->settings().manual; }
    EditOperations& ops() { return *library->editOperations(); }

    PhotoRef photo;
};

// The body panel as the inspector shows it, handed the library's parts.
const QString kBodyPanel = QStringLiteral(R"(
    import Velmora.Inspector
    import Velmora.Retouch
    Rectangle {
        color: Theme.panel
        BodyPanel {
            objectName: "body"
            x: 10
            y: 10
            width: 376
            selectionState: testLibrary.selectionState
            editTools: testLibrary.editTools
            editOperations: testLibrary.editOperations
            editing: testLibrary.editing
        }
    })");

TEST_F(RetouchPanelsTest, HealPanelCountsRemovesAndEditsTheSelectedSpot) {
    auto heal = panel<ui::RetouchPanelState>();
    EXPECT_EQ(heal->count(), 0);
    // The test relies on the three spots having ids of their own: c is selected by id below and
    // must be the only one to change.
    HealSpot a, b, c{.mode = HealSpot::Mode::Clone};
    change([&](EditSettings& s) { s.manual.heal = {a, b, c}; });
    EXPECT_EQ(heal->count(), 3);
    ops().setHealSelectedID(c.id);
    EXPECT_TRUE(heal->hasSelection());
    EXPECT_FALSE(heal->selectionIsAI()) << "a clone spot offers the AI redo";
    // Spot size is shown in thousandths: 50 is stored as a radius of 0.05. The same value becomes
    // the brush preview.
    heal->setSpotSize(50);
    EXPECT_DOUBLE_EQ(manual().heal[2].radius, 0.05);
    EXPECT_DOUBLE_EQ(manual().heal[0].radius, a.radius) << "only the selected spot";
    EXPECT_EQ(library->editTools()->brushPreview(), std::optional(0.05));
    heal->redoWithAI();
    EXPECT_TRUE(heal->selectionIsAI());
    // The last spot is c, which is also the selected one, so removing it has to clear the
    // selection as well.
    heal->removeLast();
    EXPECT_EQ(heal->count(), 2);
    EXPECT_FALSE(heal->hasSelection()) << "the selected spot was the last one";
    heal->removeAll();
    EXPECT_EQ(heal->count(), 0);
    EXPECT_EQ(ops().healSelectedID(), std::nullopt);

    // Brush size uses the same scale as spot size but is kept in the edit tools, not in a spot: 35
    // becomes 0.035.
    heal->setBrushSize(35);
    EXPECT_DOUBLE_EQ(library->editTools()->healSize(), 0.035);
}

TEST_F(RetouchPanelsTest, LiquifyPanelSetsTheNextStrokeAndRemovesStrokes) {
    auto liquify = panel<ui::LiquifyControlsState>();
    EXPECT_TRUE(liquify->tools()[0].toMap()[QStringLiteral("selected")].toBool()) << "push at start";
    liquify->pickTool(3);
    EXPECT_EQ(std::as_const(*library).editTools()->liquifyMode(), LiquifyStroke::Mode::TwirlRight);
    // Each row pairs a setter with the getter of the value it stores. Size is shown in thousandths
    // (300 is 0.3, 1 is 0.001) and pressure in hundredths (5 is 0.05). The density row checks that
    // zero is stored as zero and not lifted to a minimum.
    const struct {
        void (ui::LiquifyControlsState::*set)(double);
        double shown, stored;
        double (*read)(const Library&);
    } sliders[] = {
        {&ui::LiquifyControlsState::setSize, 300, 0.3, [](const Library& l) { return l.editTools()->liquifySize(); }},
        {&ui::LiquifyControlsState::setSize, 1, 0.001, [](const Library& l) { return l.editTools()->liquifySize(); }},
        {&ui::LiquifyControlsState::setPressure, 5, 0.05,
         [](const Library& l) { return l.editTools()->liquifyPressure(); }},
        {&ui::LiquifyControlsState::setDensity, 0, 0, [](const Library& l) { return l.editTools()->liquifyDensity(); }},
    };
    for (const auto& c : sliders) {
        (liquify.get()->*c.set)(c.shown);
        EXPECT_DOUBLE_EQ(c.read(*library), c.stored);
    }
    LiquifyStroke first, last;
    change([&](EditSettings& s) { s.manual.liquify = {first, last}; });
    EXPECT_EQ(liquify->count(), 2);
    liquify->removeLast();
    ASSERT_EQ(manual().liquify.size(), 1u);
    // Both strokes are default-built, so the id is what tells which of them was kept.
    EXPECT_EQ(manual().liquify[0].id, first.id) << "only the stroke drawn last goes";
    liquify->removeAll();
    EXPECT_EQ(liquify->count(), 0);
}

TEST_F(RetouchPanelsTest, SlimAndZoomPanelsWorkOnTheSelectedArea) {
    library->editTools()->setEditTab(EditModule::Body);
    for (const bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "zoom" : "slim");
        // Choosing the tool is what places the first area, so it comes before the count is
        // checked.
        library->editTools()->setRetouchTool(zoom ? EditToolState::RetouchTool::Zoom
                                                  : EditToolState::RetouchTool::Slim);
        auto areas = panel<ui::BodyAreaControlsState>();
        // One state class serves both tools; this flag decides whether it works on the zoom list
        // or the slim list of the photo.
        areas->setZoom(zoom);
        ASSERT_EQ(areas->count(), 1) << "the tool placed a first area";
        ASSERT_TRUE(areas->hasSelection());
        // Amounts are shown in hundredths with their sign: -40 is stored as -0.4 and reads back as
        // -40.
        areas->setAmount(-40);
        EXPECT_DOUBLE_EQ(zoom ? manual().zoom[0].amount : manual().slim[0].amount, -0.4);
        EXPECT_DOUBLE_EQ(areas->amount(), -40);
        // The new area becomes the selected one: amount() now reads 0 although the first area
        // still holds -0.4.
        areas->add();
        EXPECT_EQ(areas->count(), 2);
        EXPECT_DOUBLE_EQ(areas->amount(), 0) << "the copy starts without effect";
        // This takes the copy away and the selection falls back to the first area, so the sliders
        // still have a target.
        areas->removeSelected();
        EXPECT_EQ(areas->count(), 1);
        EXPECT_TRUE(areas->hasSelection()) << "the last area left is selected";
        areas->removeAll();
        EXPECT_EQ(areas->count(), 0);
        EXPECT_FALSE(areas->anySelected());
    }
}

TEST_F(RetouchPanelsTest, HeightPanelStoresTheShownBandAndResets) {
    auto height = panel<ui::HeightControlsState>();
    EXPECT_FALSE(height->canReset());
    EXPECT_TRUE(height->keepFace());
    height->setAmount(-100);
    EXPECT_DOUBLE_EQ(manual().height.amount, -1);
    // The face option shows as on when either flag is set, here by lockHead alone. Switching it
    // off therefore has to clear both flags; with lockHead left set it would still show as on.
    change([](EditSettings& s) { s.manual.height.lockHead = true, s.manual.height.keepFace = false; });
    EXPECT_TRUE(height->keepFace()) << "the head option shows as on";
    height->setKeepFace(false);
    EXPECT_FALSE(manual().height.keepFace);
    EXPECT_FALSE(manual().height.lockHead);
    // Resetting puts back a default HeightStretch, which is also the state in which canReset() is
    // false.
    height->reset();
    EXPECT_EQ(manual().height, HeightStretch{});
    EXPECT_FALSE(height->canReset());
}

TEST_F(RetouchPanelsTest, BodySlidersActOnEverybodyAGroupOrOnePerson) {
    auto analysis = std::make_unique<PhotoAnalysis>();
    // Three faces centred at 0.2, 0.5 and 0.8 of the width; those left of 0.6 are women, so the
    // groups hold two women and one man.
    for (double x : {0.2, 0.5, 0.8}) {
        PhotoAnalysis::Face face;
        face.bounds = {x - 0.05, 0.6, 0.1, 0.1};
        face.autoGroup = x < 0.6 ? PersonGroup::Woman : PersonGroup::Man;
        face.autoConfidence = 1;
        analysis->faces.push_back(face);
    }
    photo->analysis = std::move(analysis);
    auto body = panel<ui::BodyAutoState>();
    // Chip 0 targets everybody, while chips 1 and 2 end with the size of their group, here 2 and
    // 1. Chip 3 has no faces and so carries no count.
    const QStringList chips = body->chips();
    ASSERT_EQ(chips.size(), 6);
    EXPECT_TRUE(chips[1].endsWith(QStringLiteral(" · 2")));
    EXPECT_TRUE(chips[2].endsWith(QStringLiteral(" · 1")));
    EXPECT_FALSE(chips[3].contains(QStringLiteral(" · ")));

    body->setValue(QStringLiteral("waistSlim"), 20);
    body->pickChip(1);
    EXPECT_DOUBLE_EQ(body->value(QStringLiteral("waistSlim")), 20) << "a group follows everybody";
    // The group's first own value creates its entry in bodyGroups, starting from everybody's
    // shape: waistSlim arrives as 0.2 and bodySlim is then set to 0.4.
    body->setValue(QStringLiteral("bodySlim"), 40);
    const auto& groups = photo->settings().beauty.bodyGroups;
    ASSERT_TRUE(groups.contains(PersonGroup::Woman));
    EXPECT_DOUBLE_EQ(groups.at(PersonGroup::Woman).bodySlim, 0.4);
    EXPECT_DOUBLE_EQ(groups.at(PersonGroup::Woman).waistSlim, 0.2) << "the first own value copies the rest";
    EXPECT_FALSE(body->noteButton().isEmpty());
    // The note's button drops the groups' own values, so the whole map is empty afterwards.
    body->noteAction();
    EXPECT_TRUE(photo->settings().beauty.bodyGroups.empty());

    // A chosen face takes the target away from the chips, which is reported as chip -1.
    body->tapFace(1);
    EXPECT_EQ(body->selectedChip(), -1);
    // Moving a slider sends many values for one person. Each has to update the same record, so 30
    // followed by 35 leaves one entry holding 0.35.
    body->setValue(QStringLiteral("legSlim"), 30);
    body->setValue(QStringLiteral("legSlim"), 35);
    ASSERT_EQ(photo->settings().beauty.bodyPeople.size(), 1u) << "a second move replaces the record";
    EXPECT_DOUBLE_EQ(photo->settings().beauty.bodyPeople[0].shape.legSlim, 0.35);
    EXPECT_TRUE(body->faces()[1].toMap()[QStringLiteral("own")].toBool());
    // This value is stored in the beauty settings themselves and not in a person's shape, so it
    // affects the whole photo even while a face is chosen.
    body->setValue(QStringLiteral("heightLengthen"), 50);
    EXPECT_DOUBLE_EQ(photo->settings().beauty.heightLengthen, 0.5) << "lengthening is photo-wide";
    body->tapFace(1);
    EXPECT_EQ(body->selectedChip(), 0) << "tapping the chosen face again targets everybody";
}

TEST_F(RetouchPanelsTest, BodyPanelShowsTheChosenToolsControls) {
    library->editTools()->setEditTab(EditModule::Body);
    QmlHarness ui(QSize(396, 900));
    expose(ui);
    ui.load(kBodyPanel);
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("bodyAutoSection"))->isVisible());
    // Emitting the control's own signal stands in for a click; true switches the panel to the
    // manual tools.
    QMetaObject::invokeMethod(ui.item(QStringLiteral("bodyMode")), "picked", Q_ARG(QVariant, true));
    ui.settle();
    const QVariantList pills = ui.property("bodyTools", "options").toList();
    QStringList values;
    for (const QVariant& p : pills) values.append(p.toMap()[QStringLiteral("value")].toString());
    EXPECT_EQ(values, (QStringList{"height", "slim", "zoom", "liquify"}));
    const struct {
        const char* tool;
        const char* controls;
    } cases[] = {{"height", "heightControls"},
                 {"slim", "slimControls"},
                 {"zoom", "zoomControls"},
                 {"liquify", "liquifyControls"}};
    // The scene settles after each pick, so visibility is read from the updated panel. The loop
    // ends on liquify, which is what the screenshot shows.
    for (const auto& c : cases) {
        QMetaObject::invokeMethod(ui.item(QStringLiteral("bodyTools")), "picked",
                                  Q_ARG(QVariant, QString::fromLatin1(c.tool)));
        ui.settle();
        EXPECT_TRUE(ui.item(QString::fromLatin1(c.controls))->isVisible()) << c.tool;
    }
    ui.screenshot(QStringLiteral("inspector-body-liquify"));
}

// Each section of the body panel reaches the photo and the tool modes through the parts the panel
// hands it on: a section missing one would read defaults and drop its writes.
TEST_F(RetouchPanelsTest, BodyPanelSectionsWriteThroughTheirParts) {
    library->editTools()->setEditTab(EditModule::Body);
    QmlHarness ui(QSize(396, 900));
    expose(ui);
    ui.load(kBodyPanel);
    ui.settle();
    // The state is found by object name and cast to its C++ type, so the write goes through the
    // very object the panel created.
    auto* automatic = qobject_cast<ui::BodyAutoState*>(ui.object(QStringLiteral("bodyAutoState")));
    ASSERT_NE(automatic, nullptr);
    automatic->setValue(QStringLiteral("waistSlim"), 20);
    EXPECT_DOUBLE_EQ(photo->settings().beauty.body().waistSlim, 0.2) << "the automatic section";

    library->editTools()->setBodyManual(true);
    // Each row names a tool, the state of its section, a write through that state and a check on
    // where the value must arrive. The slim and zoom checks test for an empty list first, so a
    // lost write fails the expectation instead of reading past the end.
    const struct {
        EditToolState::RetouchTool tool;
        const char* state;
        std::function<void(QObject*)> write;
        std::function<bool()> written;
    } cases[] = {
        {EditToolState::RetouchTool::Height, "heightState",
         [](QObject* s) { qobject_cast<ui::HeightControlsState*>(s)->setAmount(50); },
         [this] { return manual().height.amount == 0.5; }},
        {EditToolState::RetouchTool::Slim, "slimState",
         [](QObject* s) { qobject_cast<ui::BodyAreaControlsState*>(s)->setAmount(-40); },
         [this] { return !manual().slim.empty() && manual().slim[0].amount == -0.4; }},
        {EditToolState::RetouchTool::Zoom, "zoomState",
         [](QObject* s) { qobject_cast<ui::BodyAreaControlsState*>(s)->setAmount(30); },
         [this] { return !manual().zoom.empty() && manual().zoom[0].amount == 0.3; }},
        {EditToolState::RetouchTool::Liquify, "liquifyState",
         [](QObject* s) { qobject_cast<ui::LiquifyControlsState*>(s)->setSize(300); },
         [this] { return library->editTools()->liquifySize() == 0.3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        library->editTools()->setRetouchTool(c.tool);
        ui.settle();
        QObject* state = ui.object(QString::fromLatin1(c.state));
        ASSERT_NE(state, nullptr);
        c.write(state);
        EXPECT_TRUE(c.written());
    }
}

}  // namespace
}  // namespace velmora::test
