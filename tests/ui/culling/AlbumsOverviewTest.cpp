/*
 * Loads the grid page with the browsing source set to Overview and checks which card groups it
 * shows, the counts on the cards and where a click leads. The fixture's makeProject leaves the
 * source on the new project, so both tests move it to Overview before the page is loaded. Catalog,
 * browsing state and page share one library: the tests write to it from C++, read the result off
 * the QML items, and read the click's effect back from the browsing state.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace velmora::test {
namespace {

class AlbumsOverviewTest : public CullingFixture {};

TEST_F(AlbumsOverviewTest, ProjectsThenAlbumsAndAClickBrowsesTheCard) {
    // All five photos are real files, because the wait for the project's cover below needs a
    // picture that can load.
    makeProject(5, 5);
    EditSettings edited = EditSettings::neutral();
    edited.basic.exposure = 0.4;
    photos[0]->setSettings(edited);
    Album empty;
    empty.id = Uuid::random();
    empty.name = "Chọn lọc";
    empty.created = Date{700'000'000};
    Album stars;
    stars.id = Uuid::random();
    stars.name = "Năm sao";
    stars.kind = Album::Kind::smart(SmartRule{.minRating = 5});
    // The list is read back and extended, so the project stays in what is handed to setAlbums and
    // its card can still be looked up.
    std::vector<Album> albums = library->catalog().albums();
    albums.push_back(empty);
    albums.push_back(stars);
    library->catalog().setAlbums(albums);
    library->setActiveSessionID(projectID);
    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::Overview));

    QmlHarness ui(QSize(900, 600));
    expose(ui);
    ui.load(gridPageQml());
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("projectsGroup"))->isVisible());
    EXPECT_TRUE(ui.item(QStringLiteral("albumsGroup"))->isVisible());
    QQuickItem* project = ui.item(QStringLiteral("albumCard_Cưới Lan & Minh"));
    EXPECT_TRUE(ui.item(project, QStringLiteral("shootingBadge"))->isVisible());
    // Five photos, of which photos[0] alone has settings that differ from neutral, give 5 and 1.
    // The text after the last dot is left unchecked.
    EXPECT_TRUE(ui.item(project, QStringLiteral("albumCounts"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("5 ảnh · 1 đã chỉnh · ")));
    QQuickItem* chosen = ui.item(QStringLiteral("albumCard_Chọn lọc"));
    EXPECT_FALSE(ui.item(chosen, QStringLiteral("shootingBadge"))->isVisible());
    EXPECT_TRUE(ui.item(chosen, QStringLiteral("albumCounts"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("0 ảnh · 0 đã chỉnh · ")));
    ui.item(QStringLiteral("albumCard_Năm sao"));
    ASSERT_TRUE(eventually([&] { return ui.item(project, QStringLiteral("albumCover"))->property("ready").toBool(); }));
    ui.settle();
    ui.screenshot(QStringLiteral("culling-albums-overview"));

    ui.click(chosen);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(empty.id));
}

TEST_F(AlbumsOverviewTest, ALibraryWithoutAlbumsShowsOnlyTheProjects) {
    // The project is the single album in the catalog and is of the session kind, so the albums
    // group has nothing to list.
    makeProject(2);
    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::Overview));
    QmlHarness ui(QSize(900, 400));
    expose(ui);
    ui.load(gridPageQml());
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("projectsGroup"))->isVisible());
    EXPECT_FALSE(ui.item(QStringLiteral("albumsGroup"))->isVisible());
}

}  // namespace
}  // namespace velmora::test
