/*
 * Gives each test a library loaded from a catalog on disk rather than filled in memory. One
 * library writes the catalog and is destroyed, then a second is made and the album ids are read
 * back from it by position. The catalog variable and the cleared settings must be in place before
 * either library exists, and teardown undoes both.
 */
#include "CatalogViewFixture.h"

#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdlib>
#include <memory>
#include <string>

namespace velmora::test {

void CatalogViewFixture::SetUp() {
    folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    for (const char* key : kRememberedKeys) Library::defaults().remove(key);
    // Copied settings of an earlier test live on the system clipboard and would enable "paste".
    QGuiApplication::clipboard()->clear();
    // "importSettings" is among the keys removed above, so saving has to follow the clearing.
    ImportSettings settings;
    settings.rootFolder = (folder / "Projects").string();
    Library::save(settings, "importSettings");
    writeCatalog();
    library = makeTestLibrary();
    ASSERT_EQ(library->albums().size(), 4u) << "the fixture catalog did not load";
    // The positions follow the order given to setAlbums in writeCatalog; change both together.
    wedding = library->albums()[0].id;
    portrait = library->albums()[1].id;
    picks = library->albums()[2].id;
    fiveStars = library->albums()[3].id;
}

void CatalogViewFixture::TearDown() {
    // The library goes first, while the catalog variable still points into the test's folder and
    // before the keys are cleared.
    library.reset();
    unsetenv("VELMORA_CATALOG");
    for (const char* key : kRememberedKeys) Library::defaults().remove(key);
}

void CatalogViewFixture::browse(const Uuid& album) {
    library->browsing()->setSource(LibrarySource::album(album));
    library->navigation()->setScreen(Screen::Project);
}

// QML gets a plain pointer and the fixture keeps ownership. Call this before loading QML that
// reads the name.
void CatalogViewFixture::expose(QmlHarness& ui) const {
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), library.get());
}

void CatalogViewFixture::writeCatalog() {
    Library writer;
    const auto photo = [&](const std::string& project, int i) {
        auto item = std::make_shared<PhotoItem>(
            Uuid::random(), folder / project / ("IMG_" + std::to_string(i) + ".JPG"), EditSettings::neutral(), false);
        PhotoMeta meta;
        // One second apart, so capture order follows the number.
        meta.captureDate = Date{800'000'000.0 + i};
        item->meta = meta;
        writer.registerPhoto(item);
        return item;
    };
    const auto project = [&](const std::string& name) {
        Album album;
        album.id = Uuid::random();
        album.name = name;
        album.kind = Album::Kind::session((folder / "Projects" / name).string());
        album.created = Date{700'000'000};
        // Only the project folders are made on disk; the photos' paths name files that are not
        // written here.
        std::filesystem::create_directories(folder / "Projects" / name / "Goc");
        return album;
    };
    Album lanMinh = project("Cưới Lan & Minh");
    Album portraits = project("Chân dung");
    Album chosen;
    chosen.id = Uuid::random();
    chosen.name = "Chọn lọc";
    chosen.created = Date{700'000'000};
    Album stars;
    stars.id = Uuid::random();
    stars.name = "Năm sao";
    stars.kind = Album::Kind::smart(SmartRule{.minRating = 5});
    // Photos 0 to 2 are edited, with exposures 0.5, 1.5 and 2.5; 10 and 11 count as exported; 0
    // and 1 are also in the manual album, so both of its photos are edited ones.
    for (int i = 0; i < 12; ++i) {
        auto item = photo("wedding", i);
        if (i < 3) {
            EditSettings edited = EditSettings::neutral();
            edited.basic.exposure = 0.5 + i;
            item->setSettings(edited);
        }
        if (i >= 10) item->setExportedURL(folder / "Exports" / ("IMG_" + std::to_string(i) + "_edit.jpg"));
        lanMinh.photoIDs.push_back(item->id);
        if (i < 2) chosen.photoIDs.push_back(item->id);
    }
    // Numbered from 100, so no file name repeats one of the wedding's.
    for (int i = 0; i < 3; ++i) portraits.photoIDs.push_back(photo("portrait", 100 + i)->id);
    writer.setAlbums({lanMinh, portraits, chosen, stars});
    // A failed assertion leaves only this function; SetUp goes on to its own check of the album
    // count.
    ASSERT_TRUE(writer.catalogKeeper()->saveCatalogNow());
}

}  // namespace velmora::test
