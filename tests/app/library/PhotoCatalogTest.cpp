/*
 * Checks that the photo catalog keeps its id and path lookups right and groups its change signals.
 * Signal spies count the announcements, first on a bare catalog with nested batches and then
 * through a whole library restoring a trashed project. The order matters throughout: a spy must
 * exist before the change it counts, and a batch announces when it goes out of scope.
 */
#include "TrashFixture.h"

#include "camera/ManualLoop.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/TrashBin.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Makes a photo in memory under a fresh id; no file is written at the path.
PhotoRef photoAt(const std::string& path) {
    return std::make_shared<PhotoItem>(Uuid::random(), path, EditSettings::neutral(), false);
}

TEST(PhotoCatalogTest, ABatchAnnouncesEachKindOfChangeOnceWhenTheOutermostBatchEnds) {
    test::ManualLoop loop;
    PhotoCatalog catalog(loop, 50ms);
    QSignalSpy items(&catalog, &PhotoCatalog::itemsChanged);
    QSignalSpy albums(&catalog, &PhotoCatalog::albumsChanged);
    QSignalSpy trash(&catalog, &PhotoCatalog::trashChanged);
    {
        // The batch lasts as long as this named object. An unnamed temporary would end at once and
        // leave the 3000 registrations to be announced one by one.
        const PhotoCatalog::Batch outer(catalog);
        for (int i = 0; i < 3000; ++i) catalog.registerPhoto(photoAt("/photos/" + std::to_string(i) + ".jpg"));
        {
            const PhotoCatalog::Batch inner(catalog);
            catalog.setAlbums({Album{.id = Uuid::random(), .name = "A"}});
        }
        EXPECT_EQ(items.count(), 0);
        EXPECT_EQ(albums.count(), 0) << "an inner batch leaves the announcing to the outer one";
    }
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(albums.count(), 1);
    EXPECT_EQ(trash.count(), 0) << "a kind that did not change is not announced";
    EXPECT_EQ(catalog.items().size(), 3000u);
    EXPECT_TRUE(catalog.photoAtPath("/photos/2999.jpg"));

    // Outside a batch each change is announced at once.
    catalog.registerPhotos({photoAt("/photos/a.jpg"), photoAt("/photos/b.jpg")});
    // Two photos registered in one call add a single announcement, taking the count from 1 to 2.
    EXPECT_EQ(items.count(), 2);
}

TEST(PhotoCatalogTest, RemovingAndReplacingKeepTheIndexes) {
    test::ManualLoop loop;
    PhotoCatalog catalog(loop, 50ms);
    const PhotoRef master = photoAt("/photos/a.cr3");
    // The copy shares the master's path but has its own id. Its copyOf is set before registration,
    // so the catalog can tell which of the two owns the path.
    auto copy = std::make_shared<PhotoItem>(Uuid::random(), master->url, EditSettings::neutral(), false);
    copy->copyOf = master->id;
    catalog.registerPhotos({master, copy});
    EXPECT_EQ(catalog.photoAtPath("/photos/a.cr3"), master) << "the path names the master, not its copy";

    catalog.removePhotos({copy->id});
    EXPECT_EQ(catalog.photoAtPath("/photos/a.cr3"), master) << "a copy leaving keeps its master's path";
    EXPECT_FALSE(catalog.photo(copy->id));

    // The record carries the master's id, so the replacement answers to the same id under a new
    // path. The old path has to leave the index, or it would still lead to the replaced item.
    PhotoRecord record = master->record();
    record.path = "/photos/a.jpg";
    const auto moved = std::make_shared<PhotoItem>(record);
    catalog.replacePhoto(master, moved);
    EXPECT_FALSE(catalog.photoAtPath("/photos/a.cr3"));
    EXPECT_EQ(catalog.photoAtPath("/photos/a.jpg"), moved);
    EXPECT_EQ(catalog.photo(master->id), moved);
    ASSERT_EQ(catalog.items().size(), 1u);
    EXPECT_EQ(catalog.items().front(), moved);
}

class CatalogBatchTest : public test::TrashFixture {};

TEST_F(CatalogBatchTest, RestoringManyPhotosIsOneChangeOfEachList) {
    std::vector<PhotoRef> photos;
    for (int i = 0; i < 40; ++i) photos.push_back(photoFile("p" + std::to_string(i) + ".jpg"));
    const Uuid wedding = project("Cưới", photos);
    library->trashBin()->trashProjects({wedding});
    ASSERT_EQ(library->catalog().trash().size(), 1u);

    // The spies start after the trashing, so they count the restore alone. It brings back 40
    // photos, one project and one trash entry, and still makes one announcement for each list.
    QSignalSpy items(&library->catalog(), &PhotoCatalog::itemsChanged);
    QSignalSpy albums(&library->catalog(), &PhotoCatalog::albumsChanged);
    QSignalSpy trash(&library->catalog(), &PhotoCatalog::trashChanged);
    library->trashBin()->restore(library->catalog().trash().front().id);
    EXPECT_EQ(members(wedding).size(), 40u);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(albums.count(), 1);
    EXPECT_EQ(trash.count(), 1);
}

}  // namespace
}  // namespace velmora
