#include "LibraryFixture.h"

#include "TestEnvironment.h"
#include "library/BrowsingState.h"
#include "library/ImportSettings.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "util/UserDefaults.h"

#include <cstdlib>

namespace velmora::test {

using namespace std::chrono_literals;

void LibraryFixture::SetUp() {
    Library::standardDefaults().remove("stackBursts");
    folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    // New projects, and the earlier product's sessions the start-up looks for, live in the test's folder.
    ImportSettings settings;
    settings.rootFolder = (folder / "Projects").string();
    Library::save(settings, "importSettings");
    library = makeLibrary(fastOptions());
}

LibraryOptions LibraryFixture::fastOptions() {
    return {.saveDelay = 50ms, .uploadRecheckDelay = 50ms, .brushPreviewLinger = 800ms, .remoteHandOver = 450ms};
}

TestLibrary LibraryFixture::makeLibrary(LibraryOptions options) {
    library.reset();
    return makeTestLibrary(std::move(options));
}

void LibraryFixture::TearDown() {
    library.reset();
    unsetenv("VELMORA_CATALOG");
    Library::defaults().remove("importSettings");
    Library::standardDefaults().remove("stackBursts");
    // A library's exports keep their settings and finished jobs in the process's defaults, which
    // every test of this process shares: the next test's library starts without them.
    for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
}

PhotoRef LibraryFixture::add(const Shot& shot) {
    auto photo = std::make_shared<PhotoItem>(Uuid::random(), folder / shot.name, EditSettings::neutral(), false);
    PhotoMeta meta;
    if (shot.seconds) meta.captureDate = Date{800'000'000 + *shot.seconds};
    meta.camera = "Canon EOS R5";
    meta.lens = shot.lens;
    meta.focal = 50;
    meta.sharpness = shot.sharpness;
    photo->meta = meta;
    library->catalog().registerPhoto(photo);
    return photo;
}

std::vector<Uuid> LibraryFixture::visibleIDs() const {
    std::vector<Uuid> ids;
    for (const PhotoRef& photo : library->browsing()->visible()) ids.push_back(photo->id);
    return ids;
}

std::vector<std::string> LibraryFixture::visibleNames() const {
    std::vector<std::string> names;
    for (const PhotoRef& photo : library->browsing()->visible()) names.push_back(photo->name());
    return names;
}

}  // namespace velmora::test
