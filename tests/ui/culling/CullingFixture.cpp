/*
 * Gives each culling test its own folder, environment and library, then fills that library with a
 * project on request. SetUp builds the library and TearDown destroys it, while makeProject
 * registers the photos, stores the album that lists them and browses it. To show QML, a test calls
 * expose first and then loads a document whose bindings read the parts from testLibrary.
 */
#include "CullingFixture.h"

#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

namespace velmora::test {

void CullingFixture::SetUp() {
    folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    // Set before makeTestLibrary runs, so the variable already points into the test's folder while
    // the library is built; the last argument replaces a value inherited from the shell.
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    Library::defaults().remove("stackBursts");
    for (const char* key : kExportKeys) Library::defaults().remove(key);
    library = makeTestLibrary();
}

void CullingFixture::TearDown() {
    // The library goes before the keys are removed, so nothing written during its destruction
    // outlives the test in the shared defaults.
    library.reset();
    for (const char* key : kExportKeys) Library::defaults().remove(key);
    unsetenv("VELMORA_CATALOG");
}

std::optional<std::size_t> CullingFixture::exportedCount() const {
    // Both conditions are needed: the job list is also empty before an export begins, and a
    // history entry alone does not show that the queue has drained. After 60 seconds without both,
    // the result is nullopt.
    if (!eventually(
            [&] { return library->exports()->exportJobs().empty() && !library->exports()->exportHistory().empty(); },
            60000))
        return std::nullopt;
    return library->exports()->exportHistory().front().files.size();
}

void CullingFixture::makeProject(int count, int real) {
    std::filesystem::create_directories(folder / "photos");
    Album project;
    project.id = Uuid::random();
    project.name = "Cưới Lan & Minh";
    project.kind = Album::Kind::session((folder / "photos").string());
    project.created = Date{700'000'000};
    std::vector<PhotoRef> added;
    for (int i = 0; i < count; ++i) {
        std::filesystem::path file;
        if (i < real) {
            // The names wrap around: there are seven, so photo 7 copies sample1.jpg again, as
            // IMG_1007.jpg.
            const std::filesystem::path source = testPhoto(kPhotoNames[i % std::size(kPhotoNames)]);
            file = folder / "photos" / ("IMG_" + std::to_string(1000 + i) + source.extension().string());
            std::filesystem::copy_file(source, file);
        } else {
            file = folder / "photos" / ("IMG_" + std::to_string(1000 + i) + ".JPG");
        }
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        PhotoMeta meta;
        // Photo 3 gets 800,000,030, so no two photos of a project tie when sorted by capture time.
        meta.captureDate = Date{800'000'000.0 + i * 10};
        meta.camera = "Z 6II";
        photo->meta = meta;
        library->catalog().registerPhoto(photo);
        project.photoIDs.push_back(photo->id);
        photos.push_back(photo);
    }
    library->catalog().setAlbums({project});
    projectID = project.id;
    library->browsing()->setSource(LibrarySource::album(project.id));
    library->navigation()->setScreen(Screen::Project);
    library->browsing()->refreshVisible(false);
    // A fatal assertion returns from this function alone; the calling test carries on.
    ASSERT_EQ(library->browsing()->visible().size(), std::size_t(count));
}

void CullingFixture::expose(QmlHarness& ui) const {
    // The context property holds an object for the library without owning the library, so the
    // harness must be gone before TearDown resets it. Harnesses local to the test body meet this.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
}

namespace {

// The parts the filmstrip takes; the grid page takes the importer besides.
constexpr const char* kStripParts[] = {
    "catalog",  "browsing", "selectionState", "navigation", "culling", "upkeep",         "uploads",      "exports",
    "projects", "trashBin", "windowRequests", "presetUse",  "editing", "editOperations", "virtualCopies"};

QString bindings(std::initializer_list<const char*> extra) {
    QStringList lines;
    // Both %1 marks take the same name: "culling" gives "culling: testLibrary.culling".
    for (const char* part : kStripParts) lines << QStringLiteral("%1: testLibrary.%1").arg(QLatin1String(part));
    for (const char* part : extra) lines << QStringLiteral("%1: testLibrary.%1").arg(QLatin1String(part));
    return lines.join(QStringLiteral("; "));
}

}  // namespace

QString CullingFixture::gridPageQml() {
    return QStringLiteral("import Velmora.Culling\nGridPage { %1 }").arg(bindings({"importer"}));
}

QString CullingFixture::filmstripParts() { return bindings({}); }

const Uuid& CullingFixture::id(int position) const {
    // A position outside the list makes at() throw, and a negative one does too, since it converts
    // to a huge index.
    return library->browsing()->visible().at(std::size_t(position))->id;
}

}  // namespace velmora::test
