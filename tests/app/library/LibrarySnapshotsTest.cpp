/*
 * Checks how snapshots of the current photo are named, updated, proposed and deleted. The calls
 * act on whichever photo is current, so the tests open one first, and the last test clears it to
 * show that nothing happens without one. Dates and default names follow the fixture's clock, which
 * makes them predictable.
 */
#include "EditingFixture.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoSnapshots.h"
#include "library/Questions.h"
#include "library/SelectionState.h"

#include <QDateTime>

#include <gmock/gmock.h>

namespace velmora {
namespace {

class SnapshotsTest : public test::EditingFixture {
protected:
    std::vector<std::string> names(const PhotoRef& photo) const {
        std::vector<std::string> list;
        for (const Snapshot& s : photo->snapshots()) list.push_back(s.name);
        return list;
    }
    // Formats the fixture's time just as a default name does, in the local time zone and to the
    // minute.
    std::string localTime() const {
        return QDateTime::fromMSecsSinceEpoch(qint64(now.unixSeconds() * 1000))
            .toLocalTime()
            .toString("dd/MM HH:mm")
            .toStdString();
    }
};

TEST_F(SnapshotsTest, NamesAreTrimmedAndBlankNamesTakeTheNumberedDefault) {
    const PhotoRef photo = addPhoto("a.jpg", test::editedEverywhere());
    open(photo);
    library->snapshots()->addSnapshot(" \t ");
    library->snapshots()->addSnapshot("  Ấm áp\t");
    // The number comes from how many snapshots exist, named or not: two are there, so this one is
    // 3 and no default name gets a 2.
    library->snapshots()->addSnapshot("");
    EXPECT_THAT(names(photo),
                testing::ElementsAre("Snapshot 1 · " + localTime(), "Ấm áp", "Snapshot 3 · " + localTime()));
    EXPECT_EQ(photo->snapshots()[1].settings, photo->settings());
    EXPECT_TRUE(library->catalog().savePending());

    // Two snapshots remain, so the next default is again 3, a number the last one already bears.
    library->snapshots()->deleteSnapshot(photo->snapshots()[0].id);
    EXPECT_EQ(library->snapshots()->defaultSnapshotName(*photo),
              "Snapshot 3 · " + localTime());  // default names can repeat
    ASSERT_TRUE(photo->record().snapshots);
    EXPECT_EQ(photo->record().snapshots->size(), 2u);
}

TEST_F(SnapshotsTest, UpdateKeepsNameAndPlaceAndNeverEditsThePhoto) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    library->snapshots()->addSnapshot("A");
    library->snapshots()->addSnapshot("B");
    // The id is kept because an update finds its snapshot by id, not by name or position.
    const Uuid first = photo->snapshots()[0].id;
    wait(30);
    const EditSettings edited = test::editedEverywhere();
    // Set on the photo directly, which records no undo step, so the empty stack checked below
    // speaks for the update alone.
    photo->setSettings(edited);
    library->snapshots()->updateSnapshot(first);
    EXPECT_EQ(photo->snapshots()[0].name, "A");
    EXPECT_EQ(photo->snapshots()[0].date, now);
    EXPECT_EQ(photo->snapshots()[0].settings, edited);
    EXPECT_EQ(photo->snapshots()[1].settings, EditSettings::neutral());
    EXPECT_TRUE(photo->undoStack.empty());

    // The photo already has these settings, so there is no change to undo and no step is added.
    library->setSettings(photo->snapshots()[0].settings.get(), photo);  // going back to an equal snapshot
    EXPECT_TRUE(photo->undoStack.empty());
}

TEST_F(SnapshotsTest, PromptAndDeleteAskBeforeActing) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    library->snapshots()->promptSnapshot();
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Lưu snapshot");
    EXPECT_EQ(library->questions()->alert()->textField, "Snapshot 1 · " + localTime());
    // The typed text replaces the proposed default name, and only this answer creates the
    // snapshot.
    library->questions()->answerAlert(true, "Trước khi đổi màu");
    EXPECT_THAT(names(photo), testing::ElementsAre("Trước khi đổi màu"));

    // An id that matches no snapshot raises no question.
    library->snapshots()->deleteSnapshotAsking(Uuid::random());
    EXPECT_FALSE(library->questions()->alert());
    library->snapshots()->deleteSnapshotAsking(photo->snapshots()[0].id);
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá snapshot “Trước khi đổi màu”?");
    library->questions()->answerAlert(false);
    EXPECT_EQ(photo->snapshots().size(), 1u);

    // Without a current photo there is nothing to take a snapshot of, so both calls return without
    // asking.
    library->selectionState()->setCurrentID(std::nullopt);
    library->snapshots()->addSnapshot("x");
    library->snapshots()->promptSnapshot();
    EXPECT_FALSE(library->questions()->alert());
}

}  // namespace
}  // namespace velmora
