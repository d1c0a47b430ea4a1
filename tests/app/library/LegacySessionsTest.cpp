/*
 * Lays out session files in the projects folder, starts a library that finds no catalog, and reads
 * the resulting albums, photos and message from it. The files must be written before restart(),
 * since the migration happens while the library starts. The last part of the first test saves the
 * catalog and starts again, to show that the same session files are not brought in twice.
 */
#include "library/CatalogFile.h"

#include "LibraryFixture.h"
#include "library/CatalogKeeper.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"

#include <gmock/gmock.h>

#include <fstream>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Session folders of the earlier product in the projects folder, migrated by a library that
// starts without a catalog.
class LegacySessionsTest : public test::LibraryFixture {
protected:
    std::filesystem::path root() const { return folder / "Projects"; }

    // The content cannot be decoded as a picture; it is enough that the file exists, unlike
    // gone.jpg below.
    std::string photoFile(const std::string& name) {
        const auto file = folder / "shots" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "not really a picture";
        return file.string();
    }
    void writeSession(const std::string& folderName, const LegacySessionFile& session) {
        const auto sessionFolder = root() / folderName;
        std::filesystem::create_directories(sessionFolder);
        std::ofstream(sessionFolder / "session.glintworks.json") << *json::encode(session);
    }
    // Exposure is a quarter of the rating, so a rating of 4 gives 1.0 and the edits can be traced
    // to the session they came from. An empty fromCamera stands for a session that does not say.
    static LegacySessionFile::Photo shot(std::string path, long long rating, std::optional<bool> fromCamera) {
        EditSettings settings;
        settings.basic.exposure = double(rating) / 4;
        return {std::move(path), settings, rating, fromCamera};
    }
    void restart() {
        // With a catalog present the library would read that and leave the sessions alone.
        // Removing a file that does not exist is no error here.
        std::filesystem::remove(folder / "catalog.glintcat.json");
        library = makeLibrary(fastOptions());
    }
    std::vector<std::string> albumNames() const {
        std::vector<std::string> names;
        for (const Album& a : library->catalog().albums()) names.push_back(a.name);
        return names;
    }
    std::vector<std::string> photoPaths(const Album& album) const {
        std::vector<std::string> paths;
        for (const Uuid& id : album.photoIDs) paths.push_back(library->catalog().photo(id)->url.string());
        return paths;
    }
};

TEST_F(LegacySessionsTest, SessionsBecomeProjectsInNameOrderAndTheLastStaysActive) {
    const std::string first = photoFile("1.jpg"), shared = photoFile("shared.jpg"), second = photoFile("2.jpg");
    // b-chieu is written first, and "Chiều" sorts before "Sáng", so the expected order can come
    // neither from writing order nor from the session names: it follows the folder names.
    writeSession("b-chieu", {"Chiều", {shot(shared, 5, true), shot(second, 2, std::nullopt)}});
    writeSession(
        "a-sang",
        {"Sáng", {shot(first, 4, true), shot((folder / "gone.jpg").string(), 1, true), shot(shared, 3, std::nullopt)}});
    writeSession("c-toi", {"Tối", {shot(first, 1, false)}});  // all known by then: an empty project
    // Three entries that must be passed over without stopping the rest: a folder with no session
    // file, one whose JSON breaks off, and a plain file among the folders.
    std::filesystem::create_directories(root() / "d-no-session");
    std::filesystem::create_directories(root() / "e-broken");
    std::ofstream(root() / "e-broken" / "session.glintworks.json") << "{\"name\": \"Hỏng\"";
    std::ofstream(root() / "f-file.json") << "{}";

    restart();
    EXPECT_THAT(albumNames(), ElementsAre("Sáng", "Chiều", "Tối"));
    const auto& albums = library->catalog().albums();
    // The missing gone.jpg is left out, and the other photos keep their order.
    EXPECT_THAT(photoPaths(albums[0]), ElementsAre(first, shared));
    EXPECT_THAT(photoPaths(albums[1]), ElementsAre(second));  // the shared photo went to the first
    EXPECT_THAT(albums[2].photoIDs, IsEmpty());
    EXPECT_EQ(*albums[1].kind.sessionPath(), (root() / "b-chieu").string());
    EXPECT_EQ(library->catalog().activeSessionID(), albums[2].id);
    // The count includes the project that ended up empty, but not the entries passed over.
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chuyển 3 phiên cũ vào thư viện");

    const PhotoRef firstPhoto = library->catalog().photoAtPath(first),
                   sharedPhoto = library->catalog().photoAtPath(shared);
    EXPECT_TRUE(firstPhoto->fromCamera);
    EXPECT_FALSE(sharedPhoto->fromCamera);  // no "fromCamera": not a camera shot
    // The rating comes from a-sang, which brought the photo in first; the 5 in b-chieu is not
    // applied.
    EXPECT_EQ(sharedPhoto->rating(), 3);
    // Rating 4 divided by 4. The later c-toi entry, with rating 1, would have given 0.25.
    EXPECT_EQ(firstPhoto->settings().basic.exposure, 1.0);
    ASSERT_TRUE(firstPhoto->meta);
    // Six entries in the sessions come down to three photos: 1.jpg, shared.jpg and 2.jpg.
    EXPECT_EQ(library->catalog().items().size(), 3u);
    EXPECT_GT(albums[0].created, Date{0});

    // Once a catalog is written, later starts read it instead.
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    library = makeLibrary(fastOptions());
    EXPECT_EQ(library->catalog().albums().size(), 3u);
    // The session folders are still on disk, so a second migration would show up as a message.
    EXPECT_FALSE(library->navigation()->lastMessage());
}

// With nothing to migrate, the start must leave no message and no active project, rather than
// report zero sessions.
TEST_F(LegacySessionsTest, AProjectsFolderWithoutSessionsChangesNothing) {
    std::filesystem::create_directories(root() / "empty");
    restart();
    EXPECT_THAT(library->catalog().albums(), IsEmpty());
    EXPECT_FALSE(library->navigation()->lastMessage());
    EXPECT_FALSE(library->catalog().activeSessionID());

    std::filesystem::remove_all(root());  // an unreadable projects folder is skipped silently
    restart();
    EXPECT_THAT(library->catalog().albums(), IsEmpty());
}

}  // namespace
}  // namespace velmora
