/*
 * Drives the mask operations of EditOperations on one open photo and checks the stored masks, the
 * selection, the overlay switch and the undo history. The fixture opens the photo before a test
 * starts, the test calls ops(), and the outcome is read back from photo->settings().local and
 * library->editTools(). Calls such as addComponent and setMaskValue work on the mask selected in
 * editTools(), so the selection is state that one call leaves for the next, while duplicating,
 * removing and flipping name their mask by id.
 */
#include "EditingFixture.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace velmora::test {
namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

class MasksTest : public EditingFixture {
protected:
    EditOperations& ops() { return EditOperations::of(*library); }
    // The base SetUp goes first because addPhoto and open build on the library it prepares.
    void SetUp() override {
        EditingFixture::SetUp();
        photo = addPhoto("a.jpg");
        open(photo);
    }
    // Refers to the photo's live list, so adding or removing a mask can invalidate an element
    // taken from it. Tests copy the ids they need later and drop element references before the
    // next change.
    const std::vector<LocalAdjustment>& masks() const { return photo->settings().local; }
    // A mask without a name shows as "-", which keeps the positions in the result equal to those
    // in masks().
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& m : masks()) all.push_back(m.name.value_or("-"));
        return all;
    }
    // Each operation in its own undo step, as the photographer works.
    void step(const std::function<void()>& operation) {
        // Time has to move before the operation, otherwise its change could join the undo step of
        // the one before.
        wait(1);
        operation();
    }
    PhotoRef photo;
};

TEST_F(MasksTest, NewMasksAreNumberedByTheCountAndSelected) {
    for (int i = 0; i < 3; ++i) ops().addMask(Kind::Sky);
    EXPECT_EQ(names(), (std::vector<std::string>{"Mặt nạ 1", "Mặt nạ 2", "Mặt nạ 3"}));
    // Adding selects the new mask together with its single component and turns the overlay on.
    EXPECT_EQ(library->editTools()->selectedLocalID(), masks()[2].id);
    EXPECT_EQ(library->editTools()->selectedComponentID(), masks()[2].components[0].id);
    EXPECT_TRUE(library->editTools()->showMask());
    const LocalAdjustment& made = masks()[2];
    EXPECT_EQ(made.components.size(), 1u);
    EXPECT_EQ(made.components[0].kind, Kind::Sky);
    EXPECT_EQ(made.components[0].op, Op::Add);
    EXPECT_EQ(made.amount, 1);

    // Two masks are left, so the next number is 2 + 1 = 3 and the name "Mặt nạ 3" occurs twice.
    // Names are labels only; ids tell masks apart.
    ops().removeMask(masks()[1].id);
    ops().addMask(Kind::Subject);
    EXPECT_EQ(names(), (std::vector<std::string>{"Mặt nạ 1", "Mặt nạ 3", "Mặt nạ 3"}))
        << "the count, not the highest number";
}

TEST_F(MasksTest, RemovingComponentsAndMasksMovesTheSelection) {
    ops().addMask(Kind::Subject);
    const Uuid first = masks()[0].id;
    ops().addMask(Kind::Radial);
    const Uuid mask = masks()[1].id;
    const Uuid a = masks()[1].components[0].id;
    // No mask is named here: the component goes to the selected mask, the radial one just added.
    ops().addComponent(Kind::Linear, Op::Subtract);
    const Uuid b = masks()[1].components[1].id;
    ops().addComponent(Kind::Brush, Op::Intersect);
    const Uuid c = masks()[1].components[2].id;
    EXPECT_EQ(library->editTools()->selectedComponentID(), c);
    EXPECT_EQ(masks()[1].components[2].op, Op::Intersect);

    // With b selected and removed, a and c remain. The selection goes to c, the last in the list,
    // not to a, the neighbour before b.
    library->editTools()->setSelectedComponentID(b);
    ops().removeComponent(b);
    EXPECT_EQ(library->editTools()->selectedComponentID(), c) << "the last remaining component";
    ops().removeComponent(a);
    EXPECT_EQ(library->editTools()->selectedComponentID(), c) << "another component was selected";
    ASSERT_EQ(masks()[1].components.size(), 1u);

    // A mask is not left without components: taking out its only one removes the mask, and the
    // selection falls back to the remaining mask and its component.
    ops().removeComponent(c);
    ASSERT_EQ(masks().size(), 1u) << "the only component takes its mask with it";
    EXPECT_EQ(library->editTools()->selectedLocalID(), first);
    EXPECT_EQ(library->editTools()->selectedComponentID(), masks()[0].components[0].id);

    ops().addMask(Kind::Sky);
    const Uuid sky = masks()[1].id;
    // The sky mask moves from index 1 to index 0, but the selection is held by id and so still
    // finds it.
    ops().removeMask(first);
    EXPECT_EQ(library->editTools()->selectedLocalID(), sky) << "removing another mask keeps the selection";
    // With no mask left both selected ids become empty instead of keeping the id of something
    // removed.
    ops().removeMask(sky);
    EXPECT_EQ(library->editTools()->selectedLocalID(), std::nullopt);
    EXPECT_EQ(library->editTools()->selectedComponentID(), std::nullopt);
    EXPECT_NE(mask, sky);
}

TEST_F(MasksTest, ACopyFollowsItsSourceWithNewIdsAndItsName) {
    // Built by hand and stored through setSettings because addMask gives its masks a name. Without
    // one, the copy's name has to come from the title of the mask's first kind, Sky.
    LocalAdjustment unnamed(Kind::Sky);
    unnamed.components.emplace_back(Kind::Radial, Op::Subtract);
    unnamed.exposure = 0.4;
    EditSettings settings = photo->settings();
    settings.local = {unnamed};
    library->setSettings(settings, photo);
    step([&] { ops().addMask(Kind::Subject); });

    step([&] { ops().duplicateMask(masks()[0].id); });
    ASSERT_EQ(masks().size(), 3u);
    // The copy goes in directly after its source, which pushes the subject mask to index 2. The
    // reference is good only until the next duplicate.
    const LocalAdjustment& copy = masks()[1];
    EXPECT_EQ(copy.name, MaskComponent::title(Kind::Sky) + " (bản sao)");
    EXPECT_EQ(copy.exposure, 0.4);
    EXPECT_EQ(copy.components.size(), 2u);
    std::set<Uuid> ids;
    for (const auto& mask : {masks()[0], copy}) {
        ids.insert(mask.id);
        for (const auto& component : mask.components) ids.insert(component.id);
    }
    // Two masks with one id of their own and two component ids each: 2 × (1 + 2) = 6. A shared id
    // would make the set smaller.
    EXPECT_EQ(ids.size(), 6u) << "the copy shares no id with its source";
    EXPECT_EQ(library->editTools()->selectedLocalID(), copy.id);
    EXPECT_EQ(library->editTools()->selectedComponentID(), copy.components[0].id);

    // The subject mask was the second one added, hence "Mặt nạ 2"; its copy follows it at index 3.
    step([&] { ops().duplicateMask(masks()[2].id); });
    EXPECT_EQ(masks()[3].name, "Mặt nạ 2 (bản sao)");
}

TEST_F(MasksTest, ToneChangesHideTheOverlayAndAreaChangesDoNot) {
    ops().addMask(Kind::Linear);
    const Uuid component = masks()[0].components[0].id;
    ops().updateComponent(component, [](MaskComponent& c) { c.y1 = 0.9; });
    EXPECT_TRUE(library->editTools()->showMask()) << "moving a gradient handle";
    ops().setMaskInvert(true);
    EXPECT_TRUE(library->editTools()->showMask());
    // Tone has to be judged on the picture itself, so a slider value switches the tint off, while
    // the area changes above leave it on.
    ops().setMaskValue("clarity", 20);
    EXPECT_FALSE(library->editTools()->showMask()) << "dragging a slider";
    EXPECT_EQ(masks()[0].clarity, 20);
    EXPECT_EQ(masks()[0].components[0].y1, 0.9);
    EXPECT_TRUE(masks()[0].invert);

    ops().setMaskValue("exposure", 1);
    ops().setMaskValue("amount", 0.4);
    // Exposure goes from 1 and clarity from 20 back to 0; the amount of 0.4 is not counted among
    // the values to reset.
    ops().resetMaskValues();
    EXPECT_EQ(masks()[0].exposure, 0);
    EXPECT_EQ(masks()[0].clarity, 0);
    EXPECT_EQ(masks()[0].amount, 0.4) << "a reset keeps the strength";
    EXPECT_EQ(masks()[0].components[0].y1, 0.9) << "and the area";
}

TEST_F(MasksTest, WithoutASelectedMaskNothingChanges) {
    ops().addMask(Kind::Subject);
    // The random id matches no mask, so a mask exists but none is effectively selected.
    library->editTools()->setSelectedLocalID(Uuid::random());
    const EditSettings before = photo->settings();
    const std::size_t steps = photo->undoStack.size();
    // Without this pause an unwanted change could merge into the step of addMask, and the undo
    // count would not show it.
    wait(1);
    ops().addComponent(Kind::Brush, Op::Add);
    ops().setMaskValue("exposure", 1);
    // The id belongs to a real component, yet the call does nothing because that component's mask
    // is not the selected one.
    ops().removeComponent(masks()[0].components[0].id);
    EXPECT_EQ(photo->settings(), before);
    EXPECT_EQ(photo->undoStack.size(), steps);
}

TEST_F(MasksTest, EveryOperationUndoesAndRedoesAsOneStep) {
    ops().addMask(Kind::Subject);
    ops().addComponent(Kind::Radial, Op::Add);
    const struct {
        const char* name;
        // Taken by value so that the ids passed on stay valid while the operation changes the live
        // list.
        std::function<void(Library&, EditOperations&, std::vector<LocalAdjustment>)>
            run;  // the masks before, as a copy
    } operations[] = {
        {"add", [](Library&, EditOperations& o, auto) { o.addMask(Kind::Sky); }},
        {"add a subtracted component",
         [](Library&, EditOperations& o, auto) { o.addComponent(Kind::Linear, Op::Subtract); }},
        {"add an intersected component",
         [](Library&, EditOperations& o, auto) { o.addComponent(Kind::Luminance, Op::Intersect); }},
        {"duplicate", [](Library&, EditOperations& o, auto m) { o.duplicateMask(m[0].id); }},
        {"invert", [](Library&, EditOperations& o, auto) { o.setMaskInvert(true); }},
        {"change a value", [](Library&, EditOperations& o, auto) { o.setMaskValue("shadows", 30); }},
        {"change a component",
         [](Library& l, EditOperations& o, auto m) {
             // The last mask is selected first so that the component to change belongs to the
             // selected mask.
             l.editTools()->setSelectedLocalID(m.back().id);
             o.updateComponent(m.back().components[0].id, [](MaskComponent& c) { c.feather = 0.1; });
         }},
        {"remove a component",
         [](Library& l, EditOperations& o, auto m) {
             l.editTools()->setSelectedLocalID(m[0].id);
             // Index 1 is the radial component added before the table; the first component
             // remains, so the mask stays.
             o.removeComponent(m[0].components[1].id);
         }},
        {"hide a mask not selected", [](Library&, EditOperations& o, auto m) { o.flipMaskHidden(m[0].id); }},
        {"invert a mask not selected", [](Library&, EditOperations& o, auto m) { o.flipMaskInvert(m[0].id); }},
        {"remove", [](Library&, EditOperations& o, auto m) { o.removeMask(m[0].id); }},
    };
    // The loop ends each round with a redo, so a row starts from what the rows above it left
    // behind. Reordering rows changes which masks and components the later ones find.
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        const EditSettings before = photo->settings();
        step([&] { operation.run(*library, ops(), masks()); });
        const EditSettings after = photo->settings();
        // Must hold before undoing: after an operation without effect, undo would take back the
        // previous row's step instead.
        ASSERT_NE(after, before) << "the operation changed nothing";
        // A single undo has to restore everything; an operation split over two steps would stop
        // halfway and fail the comparison.
        library->editing()->undo();
        EXPECT_EQ(photo->settings(), before);
        library->editing()->redo();
        EXPECT_EQ(photo->settings(), after);
    }
}

TEST_F(MasksTest, WithoutACurrentPhotoNothingIsAdded) {
    // The fixture still holds the photo, so its masks can be checked although it is no longer
    // current.
    library->selectionState()->setCurrentID(std::nullopt);
    ops().addMask(Kind::Subject);
    EXPECT_TRUE(masks().empty());
    EXPECT_EQ(library->editTools()->selectedLocalID(), std::nullopt);
}

TEST_F(MasksTest, FlippingARowsMaskKeepsTheSelectionAndTheOverlaySwitch) {
    ops().addMask(Kind::Subject);
    ops().addMask(Kind::Brush);
    const Uuid other = masks()[0].id;
    const Uuid selected = masks()[1].id;
    // Adding masks turned the overlay on, so it is switched off here to show that a flip does not
    // turn it back on.
    library->editTools()->setShowMask(false);
    ops().flipMaskHidden(other);
    ops().flipMaskInvert(other);
    EXPECT_TRUE(masks()[0].hidden);
    EXPECT_TRUE(masks()[0].invert);
    EXPECT_FALSE(masks()[1].hidden);
    EXPECT_EQ(library->editTools()->selectedLocalID(), selected);
    EXPECT_FALSE(library->editTools()->showMask());
    ops().flipMaskInvert(other);
    EXPECT_FALSE(masks()[0].invert) << "a second flip restores it";
    const EditSettings before = photo->settings();
    // An unknown id is ignored without an error, and the settings stay equal.
    ops().flipMaskHidden(Uuid::random());
    EXPECT_EQ(photo->settings(), before) << "a mask no longer stored";
}

}  // namespace
}  // namespace velmora::test
