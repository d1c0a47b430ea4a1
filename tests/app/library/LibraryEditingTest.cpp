/*
 * Checks edits made through the library: how changes group into undo steps, what a reset keeps,
 * how face tags and profiles follow a face, when a project counts as used, and which tab the
 * editor opens on. Most tests add a photo, change its settings and then read its undo stack or
 * settings. Undo, redo and reset work on the current photo, so those tests open it first. The time
 * rules run on the fixture's `now`, which wait() moves on in seconds; the last test loads real
 * pictures and waits for them.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"
#include "WaitFor.h"
#include "library/Album.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Screens.h"
#include "library/SectionReset.h"
#include "library/SelectionState.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

class EditingTest : public test::EditingFixture {
protected:
    // A change of exposure to `value` on the photo.
    void expose(const PhotoRef& photo, double value) {
        // Starts from a copy of the photo's settings, so earlier edits to other fields survive,
        // and goes through the library, which keeps the undo steps.
        EditSettings s = photo->settings();
        s.basic.exposure = value;
        library->setSettings(s, photo);
    }
};

TEST_F(EditingTest, ChangesCloserThanTheQuietGapFormOneStep) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    // The first change pushes the neutral settings; the next two follow after 0.2 s each and join
    // that step, so one undo goes back past all three.
    for (double v : {1.0, 2.0, 3.0}) {
        expose(photo, v);
        wait(0.2);
    }
    EXPECT_EQ(photo->undoStack.size(), 1u);
    library->editing()->undo();
    EXPECT_EQ(photo->settings(), EditSettings::neutral());

    // With a full second before each change, every one opens its own step. The stack then holds
    // exposures 0, 1 and 2, and the undos return them in reverse.
    for (double v : {1.0, 2.0, 3.0}) {
        wait(1.0);
        expose(photo, v);
    }
    for (double want : {2.0, 1.0, 0.0}) {
        library->editing()->undo();
        EXPECT_EQ(photo->settings().basic.exposure, want);
    }
}

// The two pauses bracket a gap of 0.6 s: the change after 0.59 s joins the open step, the one
// after 0.61 s starts the second.
TEST_F(EditingTest, APauseOfMoreThanTheGapOpensAStep) {
    const PhotoRef photo = addPhoto("a.jpg");
    expose(photo, 1);
    wait(0.59);
    expose(photo, 2);
    EXPECT_EQ(photo->undoStack.size(), 1u);
    wait(0.61);
    expose(photo, 3);
    EXPECT_EQ(photo->undoStack.size(), 2u);
}

TEST_F(EditingTest, KeepsTheNewestHundredSteps) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    // Each step stores the settings before its change, so 105 changes push exposures 0 to 104. The
    // limit of 100 drops the five oldest and leaves 5 to 104, with 105 as the current value.
    for (int i = 1; i <= 105; ++i) {
        wait(1);
        expose(photo, i);
    }
    ASSERT_EQ(photo->undoStack.size(), 100u);
    EXPECT_EQ(photo->undoStack.front().basic.exposure, 5);  // documents 0…4 are gone
    for (int i = 0; i < 100; ++i) library->editing()->undo();
    EXPECT_EQ(photo->settings().basic.exposure, 5);
    // The stack is empty by now, and a further undo leaves the photo as it is.
    library->editing()->undo();
    EXPECT_EQ(photo->settings().basic.exposure, 5);
}

// Settings equal to the present ones leave no trace: no undo step, no signal and no pending save.
TEST_F(EditingTest, EqualSettingsChangeNothing) {
    const PhotoRef photo = addPhoto("a.jpg");
    QSignalSpy edited(library->editing(), &Editing::photoEdited);
    library->setSettings(photo->settings(), photo);
    EXPECT_TRUE(photo->undoStack.empty());
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(library->catalog().savePending());
}

TEST_F(EditingTest, UndoRedoAndANewStepRightAfterUndo) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    expose(photo, 1);
    wait(1);
    expose(photo, 2);
    library->editing()->undo();
    EXPECT_EQ(photo->settings().basic.exposure, 1);
    library->editing()->redo();
    EXPECT_EQ(photo->settings().basic.exposure, 2);
    library->editing()->undo();
    wait(0.1);  // within the gap, yet undo reset the clock
    // After the undo the stack holds only the neutral settings. The new change pushes exposure 1
    // as a second step and clears the redo stack; had it joined the old step, the size would have
    // stayed at 1.
    expose(photo, 7);
    EXPECT_EQ(photo->undoStack.size(), 2u);
    EXPECT_TRUE(photo->redoStack.empty());
    EXPECT_TRUE(library->catalog().savePending());

    // With no current photo, undo has no target, so the photo keeps exposure 7 although its stack
    // still holds steps.
    library->selectionState()->setCurrentID(std::nullopt);
    library->editing()->undo();
    EXPECT_EQ(photo->settings().basic.exposure, 7);
}

TEST_F(EditingTest, WithoutRecordingNoStepIsPushedButTheClockMoves) {
    const PhotoRef photo = addPhoto("a.jpg");
    EditSettings s = photo->settings();
    s.basic.exposure = 1;
    library->setSettings(s, photo, false);
    EXPECT_TRUE(photo->undoStack.empty());
    // The time is set although nothing was pushed, so lastUndoPush does not prove that a step
    // exists.
    EXPECT_EQ(photo->lastUndoPush, now);
}

TEST_F(EditingTest, ResetKeepsPerPersonAndAIDataAndUnlinksThePreset) {
    const PhotoRef photo = addPhoto("a.jpg", test::editedEverywhere());
    photo->presetID = Uuid::random();
    photo->presetBefore = EditSettings::neutral();
    photo->presetAmount = 0.4;
    open(photo);
    library->editing()->resetCurrent();
    const EditSettings& s = photo->settings();
    const EditSettings edited = test::editedEverywhere();
    // Neutral settings plus exactly the fields a reset keeps. Comparing the whole document also
    // catches a field that survives when it should not; a new per-person or AI field that must
    // survive a reset belongs in this list.
    EditSettings expected = EditSettings::neutral();
    expected.beauty.faceTags = edited.beauty.faceTags;
    expected.beauty.personProfiles = edited.beauty.personProfiles;
    expected.beauty.bodyPeople = edited.beauty.bodyPeople;
    expected.beauty.extra.aiSkin = edited.beauty.extra.aiSkin;
    expected.background.skyAI = edited.background.skyAI;
    EXPECT_EQ(s, expected);
    // The link to the preset and the settings from before it both go, while the amount stays at
    // 0.4.
    EXPECT_FALSE(photo->presetID);
    EXPECT_FALSE(photo->presetBefore);
    EXPECT_EQ(photo->presetAmount, 0.4);
}

TEST_F(EditingTest, SectionResetMessageCountsSeveralTargets) {
    const PhotoRef a = addPhoto("a.jpg", test::editedEverywhere());
    const PhotoRef b = addPhoto("b.jpg", test::editedEverywhere());
    const PhotoRef c = addPhoto("c.jpg", test::editedEverywhere());
    select({a, b, c});
    library->editing()->resetSection(SectionReset::tone(), "Tông");
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã đặt lại “Tông” cho 3 ảnh");
    for (const PhotoRef& p : {a, b, c}) EXPECT_EQ(p->settings().basic.exposure, 0);
    // Opening one photo leaves a single target, and the message then carries no count.
    open(a);
    library->editing()->resetSection(SectionReset::skin(), "Da");
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã đặt lại “Da”");
}

TEST_F(EditingTest, FaceGroupReplacesEveryTagNearTheFace) {
    const PhotoRef photo = addPhoto("a.jpg");
    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->faces.push_back({.bounds = {0.4, 0.4, 0.2, 0.2}});  // centre (0.5, 0.5)
    photo->analysis = analysis;
    EditSettings s = photo->settings();
    // The first and third tags lie 0.05 from the face's centre and are replaced together. The
    // child's tag at (0.9, 0.9) is far off and stays, and the new tag is appended at the centre
    // itself.
    s.beauty.faceTags = {{0.55, 0.5, PersonGroup::Man}, {0.9, 0.9, PersonGroup::Child}, {0.5, 0.45, PersonGroup::Man}};
    photo->setSettings(s);
    open(photo);

    library->editing()->setGroup(PersonGroup::ElderWoman, 0);
    EXPECT_THAT(photo->settings().beauty.faceTags,
                ElementsAre(FaceTag{0.9, 0.9, PersonGroup::Child}, FaceTag{0.5, 0.5, PersonGroup::ElderWoman}));
    // The analysis has one face, so index 1 is out of range and the call adds no tag, as the last
    // check of the tags confirms.
    library->editing()->setGroup(PersonGroup::Man, 1);  // no such face
    library->editing()->setPersonProfile(GroupProfile{.strength = 0.3}, 0);
    ASSERT_EQ(photo->settings().beauty.personProfiles.size(), 1u);
    // An empty profile removes the entry instead of storing a blank one.
    library->editing()->setPersonProfile(std::nullopt, 0);
    EXPECT_TRUE(photo->settings().beauty.personProfiles.empty());
    library->editing()->clearGroup(0);
    EXPECT_THAT(photo->settings().beauty.faceTags, ElementsAre(FaceTag{0.9, 0.9, PersonGroup::Child}));
}

TEST_F(EditingTest, AProjectIsMarkedUsedAtMostOnceAMinute) {
    const PhotoRef a = addPhoto("a.jpg"), b = addPhoto("b.jpg");
    Album project{.id = Uuid::random(), .name = "P", .kind = Album::Kind::session(folder.string())};
    project.photoIDs = {a->id, b->id};
    // This album holds photo a as well but is not a session, so an edit leaves its date unset.
    Album manual{.id = Uuid::random(), .name = "M", .kind = Album::Kind::manual()};
    manual.photoIDs = {a->id};
    library->catalog().setAlbums({project, manual});
    expose(a, 1);
    const Date first = now;
    EXPECT_EQ(library->catalog().albums()[0].touched, first);
    EXPECT_FALSE(library->catalog().albums()[1].touched);
    // For 50 seconds the edits alternate between the project's two photos, and the date stays at
    // the first edit. The value i + 1 is new to its photo each time, since equal settings would
    // not count as an edit.
    for (int i = 0; i < 50; ++i) {
        wait(1);
        expose(i % 2 ? a : b, i + 1);
    }
    EXPECT_EQ(library->catalog().albums()[0].touched, first);
    // 50 + 11 = 61 seconds after the first edit, just over the minute, so the date moves again.
    wait(11);
    expose(b, 100);
    EXPECT_EQ(library->catalog().albums()[0].touched, now);
}

// The editor opens on the portrait tab by default; a photo without a face opens on colour, the
// only panel with something to do. A photo with a face, or a tab the user chose, stays.
TEST_F(EditingTest, APhotoWithoutAFaceOpensOnColourNotOnThePortraitPanel) {
    const auto loadedPhoto = [&](const std::string& name) {
        test::writeJpegWithExif(folder / name, test::twoColourPicture(320, 200), {});
        const PhotoRef photo = addPhoto(name);
        bool loaded = false;
        library->loading()->ensureLoaded(photo, true, [&] { loaded = true; });
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a lambda
        // returning a photo cannot do.
        EXPECT_TRUE(test::waitFor([&] { return loaded; }, 120000));
        EXPECT_TRUE(photo->analysis) << "the photo did not load";
        return photo;
    };
    const auto openInEditor = [&](const PhotoRef& photo, EditModule tab) {
        // Back to the grid first, so that enterEdit() really enters the editor. The tab is set
        // while still in the grid, where Portrait does not count as a choice to hold on to.
        library->navigation()->setViewMode(ViewMode::Grid);
        library->editTools()->setEditTab(tab);
        open(photo);
        library->navigation()->enterEdit();
        // Lets work left to the event loop finish before the tab is read.
        QCoreApplication::processEvents();
        return library->editTools()->editTab();
    };
    const PhotoRef landscape = loadedPhoto("landscape.jpg");
    ASSERT_TRUE(landscape->analysis->faces.empty());
    const PhotoRef portrait = loadedPhoto("portrait.jpg");
    // The generated picture shows no face, so an analysis with one is put in place by hand.
    auto withFace = std::make_shared<PhotoAnalysis>();
    withFace->faces.push_back(PhotoAnalysis::Face{.bounds = {0.3, 0.3, 0.2, 0.3}});
    portrait->analysis = withFace;

    const struct {
        PhotoRef photo;
        EditModule tab, want;
        const char* why;
    } cases[] = {
        {landscape, EditModule::Portrait, EditModule::Color, "no face: colour"},
        {portrait, EditModule::Portrait, EditModule::Portrait, "a face: the portrait panel"},
        {landscape, EditModule::Crop, EditModule::Crop, "a tab of the user's own stays"},
    };
    // The portrait tab chosen while the photo loads is a choice too.
    library->navigation()->setViewMode(ViewMode::Grid);
    open(landscape);
    // Dropping the analysis and the proxy makes the editor load the photo again, which leaves a
    // span in which the tab can be chosen before it is known that there is no face.
    landscape->analysis.reset();
    landscape->proxy.reset();
    library->navigation()->enterEdit();
    library->editTools()->setEditTab(EditModule::Portrait);
    ASSERT_TRUE(test::waitFor([&] { return landscape->analysis != nullptr; }, 120000));
    QCoreApplication::processEvents();
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Portrait);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(openInEditor(c.photo, c.tab), c.want);
    }
}

}  // namespace
}  // namespace velmora
