// A child process trashes or purges and is killed (as kill -9 or a power cut would end it) at
// one step; a library reopened on the same catalog must still account for every photo.
#include "library/CatalogStore.h"

#include "ChildProcess.h"
#include "TrashFixture.h"

#include <QCoreApplication>
#include <QTest>

#include <gmock/gmock.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class TrashCrash : public test::TrashFixture {
protected:
    // Runs `work` on a library of its own in a child that dies when it reaches `step`.
    test::ChildEnd killedAt(const char* step, const std::function<void(Library&)>& work) {
        library.reset();  // the child is the catalog's only holder
        const auto end = test::runInChild([&] {
            Library::Options options = fastOptions();
            options.stepHook = [step](std::string_view reached) {
                if (reached == step) test::killSelf();
            };
            Library child(options);
            work(child);
            (void)QTest::qWaitFor([&] { return !child.trashWorkPending(); }, 30000);
            return 0;
        });
        library = makeLibrary(fastOptions());
        // The start-up check of the trash folder runs on the trash worker.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !library->trashWorkPending(); }, 5000));
        QCoreApplication::processEvents();
        return end;
    }

    // Every photo is in the library with its file, or in a trash entry whose restore brings
    // the file back.
    void expectAccountedFor(const std::vector<std::pair<Uuid, std::string>>& photos) {
        std::vector<Uuid> entries;
        for (const TrashEntry& entry : library->trash()) entries.push_back(entry.id);
        for (const Uuid& entry : entries) library->restore(entry);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !library->trashWorkPending(); }, 5000));
        for (const auto& [id, name] : photos) {
            SCOPED_TRACE(name);
            const PhotoRef held = library->photo(id);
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
        ASSERT_TRUE(library->saveCatalogNow());
        const auto end = killedAt(step, [&](Library& child) { child.trashPhotos(ids, true); });
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;
        expectAccountedFor({{first->id, a}, {second->id, b}});
    }
}

TEST_F(TrashCrash, AKillWhilePurgingLeavesEveryEntryItsFilesAndKeepsOrphanedFolders) {
    for (const char* step : {"purge.recorded", "purge.saved"}) {
        SCOPED_TRACE(step);
        const std::string name = std::string(step) + "/a.jpg";
        const PhotoRef photo = photoFile(name);
        library->trashPhotos({photo->id}, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !library->trashWorkPending(); }, 30000));
        const TrashEntry entry = library->trash().front();
        const fs::path entryFolder = Library::trashFolder() / entry.id.string();
        ASSERT_TRUE(library->saveCatalogNow());

        const auto end = killedAt(step, [&](Library& child) { child.purge({entry.id}); });
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;
        const bool stillInTrash = !library->trash().empty();
        if (std::string(step) == "purge.recorded") {
            EXPECT_TRUE(stillInTrash) << "killed before the save: the entry is still recorded";
            expectAccountedFor({{photo->id, name}});
        } else {
            EXPECT_FALSE(stillInTrash);
            EXPECT_TRUE(fs::exists(entryFolder)) << "a folder no entry owns is kept";
            ASSERT_TRUE(library->lastMessage());
            EXPECT_NE(library->lastMessage()->find("Thùng rác"), std::string::npos) << *library->lastMessage();
            fs::remove_all(entryFolder);
        }
    }
}

}  // namespace
}  // namespace velmora
