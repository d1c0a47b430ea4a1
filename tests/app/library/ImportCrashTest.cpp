// A child process imports a card with copying on and is killed (as kill -9 or a power cut would
// end it) at one step or partway through writing a copy. A library reopened on the same catalog
// keeps every record saved before, the card is untouched, and importing the card again brings each
// photo in exactly once.
#include "ChildProcess.h"
#include "FaultyFileOps.h"
#include "ProjectFixture.h"
#include "library/CatalogKeeper.h"

#include "WaitFor.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "util/FileIO.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class ImportCrash : public test::ProjectFixture {
protected:
    void importCard(Library& into) {
        into.importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString((folder / "card").string()))}, true);
    }
};

TEST_F(ImportCrash, AKillAtAnyStepLosesNothingAndImportingAgainAddsEachPhotoOnce) {
    const struct {
        const char* step;
        int reached;
        bool midCopy;
        const char* why;
    } cases[] = {
        {"import.copied", 1, false, "after the first copy"},
        {"import.copied", 5, false, "halfway through the copies"},
        {"import.registered", 1, false, "registered, before the save"},
        {nullptr, 0, true, "in the middle of a copy"},
    };
    std::map<std::string, std::string> card;
    for (int i = 0; i < 8; ++i) {
        const fs::path file = writePhoto("card/IMG_" + std::to_string(i) + ".jpg");
        card[file.filename().string()] = *files::read(file);
    }
    int project = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        library->projects()->newSession("Case " + std::to_string(++project));
        const Uuid projectID = *library->activeSessionID();
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
        std::vector<Uuid> saved;
        for (const PhotoRef& photo : library->items()) saved.push_back(photo->id);

        // Three and a half photos' worth of bytes into the project's folder, then the kill.
        test::FaultyFileOps ops;
        if (c.midCopy) {
            const std::uint64_t photoBytes = card.begin()->second.size();
            ops.arm(test::FaultyFileOps::Fault::dieAfterBytes, 3 * photoBytes + photoBytes / 2,
                    fs::path(*library->album(projectID)->kind.sessionPath()) / "Goc");
        }

        library.reset();  // the child is the catalog's only holder
        const auto end = test::runInChild([&] {
            Library::Options options = fastOptions();
            options.fileOps = &ops;
            int reached = 0;
            options.stepHook = [&](std::string_view step) {
                if (c.step && step == c.step && ++reached == c.reached) test::killSelf();
            };
            Library child(options);
            importCard(child);
            // The kill ends the wait; the limit only bounds an import that never reaches its step,
            // which a loaded machine can stretch well past ten seconds.
            (void)test::waitFor([&] { return !child.importer()->importRunning(); }, 50000);
            return 0;
        });
        EXPECT_TRUE(end.killed) << "exit " << end.exitCode;

        library = makeLibrary(fastOptions());
        library->setDesktop(desktop);
        for (const Uuid& id : saved) EXPECT_TRUE(library->photo(id)) << "a record saved before the import is kept";
        for (const auto& [name, content] : card) EXPECT_EQ(files::read(folder / "card" / name), content) << name;

        ASSERT_EQ(library->activeSessionID(), projectID);
        library->navigation()->openProject(projectID);  // imports join the project being browsed
        importCard(*library);
        settleImport();
        std::vector<std::string> members = memberNames(*library->album(projectID));
        std::sort(members.begin(), members.end());
        std::vector<std::string> names;
        for (const auto& [name, content] : card) names.push_back(name);
        EXPECT_EQ(members, names) << "each photo of the card once";
        const fs::path goc = fs::path(*library->album(projectID)->kind.sessionPath()) / "Goc";
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(goc)) copies.push_back(entry.path().filename().string());
        std::sort(copies.begin(), copies.end());
        EXPECT_EQ(copies, names) << "no second copy under a numbered name, no partial copy left";
        for (const auto& [name, content] : card) EXPECT_EQ(files::read(goc / name), content) << name;
    }
}

}  // namespace
}  // namespace velmora
