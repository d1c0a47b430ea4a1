// A child process trashes or purges and is killed (as kill -9 or a power cut would end it) at
// one step; a library reopened on the same catalog must still account for every photo.
#include "library/CatalogKeeper.h"
#include "library/CatalogStore.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/RestoreJournal.h"
#include "library/TrashBin.h"

#include "ChildProcess.h"
#include "FaultyFileOps.h"
#include "TrashFixture.h"
#include "WaitFor.h"
#include "library/TrashEntry.h"

#include <QCoreApplication>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class TrashCrash : public test::TrashFixture {
protected:
    // Runs `work` on a library of its own in a child that dies when it reaches `step` (if any),
    // its files written through `ops`.
    test::ChildEnd killedAt(const char* step, const std::function<void(Library&)>& work,
                            files::FileOps* ops = &files::FileOps::posix()) {
        library.reset();  // the child is the catalog's only holder
        const auto end = test::runInChild([&] {
            LibraryOptions options = fastOptions();
            options.fileOps = ops;
            options.stepHook = [step](std::string_view reached) {
                if (step && reached == step) test::killSelf();
            };
            const test::TestLibrary child = test::makeTestLibrary(options);
            work(*child);
            (void)test::waitFor([&] { return !child->trashBin()->trashWorkPending(); }, 30000);
            return 0;
        });
        library = makeLibrary(fastOptions());
        // The start-up check of the trash folder runs on the trash worker.
        EXPECT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
        QCoreApplication::processEvents();
        return end;
    }

    // Every photo is in the library with its file, or in a trash entry whose restore brings
    // the file back.
    void expectAccountedFor(const std::vector<std::pair<Uuid, std::string>>& photos) {
        std::vector<Uuid> entries;
        for (const TrashEntry& entry : library->catalog().trash()) entries.push_back(entry.id);
        for (const Uuid& entry : entries) library->trashBin()->restore(entry);
        EXPECT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
        for (const auto& [id, name] : photos) {
            SCOPED_TRACE(name);
            const PhotoRef held = library->catalog().photo(id);
            ASSERT_TRUE(held) << "the photo's record is gone";
            ASSERT_TRUE(fs::exists(held->url)) << held->url;
            EXPECT_EQ(content(held->url), name);
        }
    }
};

TEST_F(TrashCrash, AKillAtAnyStepOfTrashingLosesNoPhotoAndNoRecord) {
    for (const char* step : {"trash.recorded", "trash.saved", "trash.moved"}) {
        SCOPED_TRACE(step);
        const std::string a = std::string(step) + "/a.jpg", b = std::string(step) + "/b.jpg";
        const PhotoRef first = photoFile(a), second = photoFile(b);
        const std::set<Uuid> ids{first->id, second->id};
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
        const auto end = killedAt(step, [&](Library& child) { child.trashBin()->trashPhotos(ids, true); });
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;
        expectAccountedFor({{first->id, a}, {second->id, b}});
    }
}

TEST_F(TrashCrash, AKillWhilePurgingLeavesEveryEntryItsFilesAndKeepsOrphanedFolders) {
    for (const char* step : {"purge.recorded", "purge.saved"}) {
        SCOPED_TRACE(step);
        const std::string name = std::string(step) + "/a.jpg";
        const PhotoRef photo = photoFile(name);
        library->trashBin()->trashPhotos({photo->id}, true);
        ASSERT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
        const TrashEntry entry = library->catalog().trash().front();
        const fs::path entryFolder = TrashBin::trashFolder() / entry.id.string();
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());

        const auto end = killedAt(step, [&](Library& child) { child.trashBin()->purge({entry.id}); });
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;
        const bool stillInTrash = !library->catalog().trash().empty();
        if (std::string(step) == "purge.recorded") {
            EXPECT_TRUE(stillInTrash) << "killed before the save: the entry is still recorded";
            expectAccountedFor({{photo->id, name}});
        } else {
            EXPECT_FALSE(stillInTrash);
            EXPECT_TRUE(fs::exists(entryFolder)) << "a folder no entry owns is kept";
            ASSERT_TRUE(library->navigation()->lastMessage());
            EXPECT_NE(library->navigation()->lastMessage()->find("Thùng rác"), std::string::npos)
                << *library->navigation()->lastMessage();
            fs::remove_all(entryFolder);
        }
    }
}

// A restore whose photo's old place is taken puts the file back under a numbered name; a kill
// before the catalog says so must not leave the photo pointing at the file that took its place.
TEST_F(TrashCrash, AKillAsARestorePutsAFileBackUnderANumberedNameKeepsThePhotoOnItsOwnFile) {
    const struct {
        const char* why;
        const char* step;
        bool acrossVolumes;
    } cases[] = {
        {"killed after the file moved", "restore.moved", false},
        {"killed midway through a copy to another drive", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path place = folder / c.why;
        const PhotoRef taken = photoFile(std::string(c.why) + "/a.jpg"),
                       free = photoFile(std::string(c.why) + "/b.jpg");
        library->trashBin()->trashPhotos({taken->id, free->id}, true);
        ASSERT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
        const Uuid entry = library->catalog().trash().front().id;
        std::ofstream(place / "a.jpg") << "another";
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());

        test::FaultyFileOps ops;
        ops.setAcrossVolumes(c.acrossVolumes);
        if (c.acrossVolumes) ops.arm(test::FaultyFileOps::Fault::dieAfterBytes, 3, place);
        const auto end = killedAt(
            c.step, [&](Library& child) { child.trashBin()->restore(entry); }, &ops);
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;
        ASSERT_EQ(library->catalog().trash().size(), 1u) << "killed before the save: the entry is still recorded";

        library->trashBin()->restore(entry);
        ASSERT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
        for (const PhotoRef& photo : {taken, free}) {
            const PhotoRef back = library->catalog().photo(photo->id);
            ASSERT_TRUE(back);
            EXPECT_EQ(content(back->url), photo->url.lexically_relative(folder).string()) << back->url;
        }
        EXPECT_EQ(library->catalog().photo(taken->id)->url, place / "a (2).jpg");
        EXPECT_EQ(content(place / "a.jpg"), "another") << "the file that took the place is untouched";
        EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 3) << "no copy cut short is left";
        EXPECT_TRUE(fs::is_empty(restoreJournalFolder(TrashBin::trashFolder()))) << "the journal goes once saved";

        library = makeLibrary(fastOptions());
        ASSERT_TRUE(library->catalog().photo(taken->id));
        EXPECT_EQ(library->catalog().photo(taken->id)->url, place / "a (2).jpg") << "saved where it is";
    }
}

}  // namespace
}  // namespace velmora
