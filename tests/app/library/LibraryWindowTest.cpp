/*
 * Covers what the main window asks of the library: starting and renaming projects, following,
 * pausing and cancelling exports, and storing consent for cloud AI. Project tests read the result
 * back from the catalog and the disk. Export tests build jobs with preset photo states, so no real
 * export has to run. The consent is kept in the library's defaults, outside the library object,
 * and is therefore removed after every test.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/CloudAITask.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace velmora::test {
namespace {

using State = ExportJob::PhotoState;

class LibraryWindowTest : public LibraryFixture {
protected:
    void TearDown() override {
        // Left in place, the stored consent would reach later tests, and the one that expects no
        // consent before acceptance would fail.
        Library::defaults().remove(std::string(MainWindowRequests::kCloudAIConsentKey));
        LibraryFixture::TearDown();
    }

    // Makes one photo per given state, so index i in the list is also the photo index to use with
    // setState and state on the job.
    std::shared_ptr<ExportJob> job(std::vector<State> states) {
        std::vector<PhotoRef> photos;  // a job always names its photos: its record lists them
        for (std::size_t i = 0; i < states.size(); ++i)
            photos.push_back(std::make_shared<PhotoItem>(Uuid::random(), "/photos/IMG_" + std::to_string(i) + ".jpg",
                                                         EditSettings::neutral(), false));
        auto made = std::make_shared<ExportJob>("Cưới", std::move(photos));
        for (std::size_t i = 0; i < states.size(); ++i) made->setState(i, states[i]);
        return made;
    }
};

TEST_F(LibraryWindowTest, NewSessionMakesAnActiveProjectWithUniqueFolder) {
    const std::filesystem::path root = library->importer()->importSettings().rootFolder;
    // Blanks and tabs at the ends are trimmed and the slash becomes a hyphen. Kept as it is, the
    // slash would make a folder inside a folder instead of one project folder.
    library->projects()->newSession("  Cưới/Hà Nội\t");
    ASSERT_EQ(library->catalog().albums().size(), 1u);
    const Album first = library->catalog().albums()[0];
    EXPECT_EQ(first.name, "Cưới-Hà Nội");
    EXPECT_EQ(*first.kind.sessionPath(), (root / "Cưới-Hà Nội").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "Cưới-Hà Nội" / "Goc"));
    EXPECT_EQ(library->catalog().activeSessionID(), first.id);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(first.id));

    // Cleans up to the same name as the first project, so it gets the suffix (2). The blank name
    // after it falls back to a fixed one, and the project made last is the active one.
    library->projects()->newSession("Cưới/Hà Nội");
    library->projects()->newSession(" ");
    ASSERT_EQ(library->catalog().albums().size(), 3u);
    EXPECT_EQ(library->catalog().albums()[1].name, "Cưới-Hà Nội (2)");
    EXPECT_EQ(library->catalog().albums()[2].name, "Phien");
    EXPECT_EQ(library->catalog().activeSessionID(), library->catalog().albums()[2].id);
}

TEST_F(LibraryWindowTest, RenameChangesOnlyTheRecord) {
    library->projects()->newSession("2026-12-16");
    const Album made = library->catalog().albums()[0];
    // An empty name and an unknown id are both ignored without touching the existing record.
    library->projects()->rename(made.id, "");
    library->projects()->rename(Uuid::random(), "Khác");
    EXPECT_EQ(library->catalog().albums()[0].name, "2026-12-16");
    library->projects()->rename(made.id, "Lễ cưới");
    EXPECT_EQ(library->catalog().albums()[0].name, "Lễ cưới");
    EXPECT_EQ(library->catalog().albums()[0].kind, made.kind);  // the folder keeps its name
    EXPECT_TRUE(library->catalog().savePending());
}

TEST_F(LibraryWindowTest, ExportProgressSumsJobsAndSkipsSkippedPhotos) {
    // Having no jobs is told apart from having jobs with nothing to count, which gives {0, 0}
    // further down.
    EXPECT_EQ(library->exports()->exportProgress(), std::nullopt);
    QSignalSpy changed(library->exports(), &Exports::exportJobsChanged);
    const auto running = job({State::Done, State::Failed, State::Running, State::Waiting});
    library->exports()->addExportJob(running);
    library->exports()->addExportJob(job({State::Skipped, State::Skipped}));
    // Done and Failed both count as finished, so the first job gives 2 of 4. The two skipped
    // photos of the other job enter neither number.
    EXPECT_EQ(library->exports()->exportProgress(), (Exports::ExportProgress{2, 4}));

    running->setState(2, State::Done);
    EXPECT_EQ(library->exports()->exportProgress(), (Exports::ExportProgress{3, 4}));
    // Photo 2 is already done, so photo 3 is the one still waiting that cancelling has to turn to
    // Skipped.
    library->exports()->cancelExport(*running);
    EXPECT_EQ(running->state(3), State::Skipped);
    // Every photo of the cancelled job is over, so it ends and leaves the list; the other job's
    // photos are all skipped and count for nothing.
    EXPECT_EQ(library->exports()->exportProgress(), (Exports::ExportProgress{0, 0}));
    // Two additions, the setState and the cancelling make four at the least.
    EXPECT_GE(changed.count(), 4);  // each addition and each job change is announced
}

TEST_F(LibraryWindowTest, PauseAllExportsSetsEveryJob) {
    const auto a = job({State::Waiting});
    const auto b = job({State::Running});
    library->exports()->addExportJob(a);
    library->exports()->addExportJob(b);
    // One job waits and the other runs; the pause has to reach both, whatever the state of their
    // photos.
    library->exports()->pauseAllExports(true);
    EXPECT_TRUE(a->paused() && b->paused());
    library->exports()->pauseAllExports(false);
    EXPECT_FALSE(a->paused() || b->paused());
}

TEST_F(LibraryWindowTest, CloudAIConsentIsStoredOnlyOnAcceptance) {
    // Accepting acts on the task set by setCloudAIConsent. It stores the consent and clears the
    // pending task, so a stray acceptance cannot record a consent nobody was asked for.
    library->windowRequests()->acceptCloudAI();  // nothing pending: nothing stored
    EXPECT_FALSE(Library::defaults().contains(std::string(MainWindowRequests::kCloudAIConsentKey)));
    library->windowRequests()->setCloudAIConsent(CloudAITask::Sky);
    library->windowRequests()->acceptCloudAI();
    EXPECT_EQ(library->windowRequests()->cloudAIConsent(), std::nullopt);
    EXPECT_TRUE(Library::defaults().boolean(std::string(MainWindowRequests::kCloudAIConsentKey)));
}

}  // namespace
}  // namespace velmora::test
