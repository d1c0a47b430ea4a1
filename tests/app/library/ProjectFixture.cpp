/*
 * Prepares a library for project tests and gives them small photo files, look-ups by name and a
 * way to wait for imports. Set-up and tear-down both clear the same stored default, so no test
 * sees what another left there.
 */
#include "ProjectFixture.h"

#include "PhotoFixtures.h"
#include "WaitFor.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace velmora::test {

void ProjectFixture::SetUp() {
    Library::defaults().remove("autoSendParentMigrated");
    LibraryFixture::SetUp();
    // Follows the base set-up because it needs the library pointer to be in place.
    library->setDesktop(desktop);
}

void ProjectFixture::TearDown() {
    LibraryFixture::TearDown();
    Library::defaults().remove("autoSendParentMigrated");
}

std::filesystem::path ProjectFixture::writePhoto(const std::string& relative) {
    const std::filesystem::path file = folder / relative;
    std::filesystem::create_directories(file.parent_path());
    const RgbImage picture = twoColourPicture(16, 8);
    std::string extension = file.extension().string();
    // Lower-cased so that ".JPG" also gives a JPEG. The lambda takes an unsigned char because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension == ".jpg" || extension == ".jpeg")
        writeJpegWithExif(file, picture, {{"Exif.Image.Model", "Canon EOS R5"}});
    else writeSyntheticDng(file, picture, 1);
    return file;
}

const Album& ProjectFixture::albumNamed(const std::string& name) const {
    const auto& albums = library->catalog().albums();
    const auto found = std::find_if(albums.begin(), albums.end(), [&](const Album& a) { return a.name == name; });
    // Throws because a reference must be returned and there is no album to refer to.
    if (found == albums.end()) throw std::runtime_error("no album named " + name);
    return *found;
}

std::vector<std::string> ProjectFixture::memberNames(const Album& album) const {
    std::vector<std::string> names;
    // Ids without a photo in the catalog are passed over, so the list can be shorter than the
    // album.
    for (const Uuid& id : album.photoIDs)
        if (const PhotoRef photo = library->catalog().photo(id)) names.push_back(photo->name());
    return names;
}

// The variable must be set beforehand, as its value is copied into a string for the destructor to
// restore.
ProjectFixture::DatedProjects::DatedProjects() : m_catalog(std::getenv("VELMORA_CATALOG")) {
    unsetenv("VELMORA_CATALOG");
}

ProjectFixture::DatedProjects::~DatedProjects() { setenv("VELMORA_CATALOG", m_catalog.c_str(), 1); }

void ProjectFixture::settleImport() {
    ASSERT_TRUE(test::waitFor([&] { return !library->importer()->importRunning(); }, 10000));
}

}  // namespace velmora::test
