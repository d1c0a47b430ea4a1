#pragma once

#include "LibraryFixture.h"

#include "library/Album.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// A library whose photos have real files in the test's folder, with projects and albums made
// directly in its album list.
class TrashFixture : public LibraryFixture {
protected:
    // Writes a small file (its content is its name) and registers a photo for it.
    PhotoRef photoFile(const std::string& relative);
    // A virtual copy of the photo, registered.
    PhotoRef copyOf(const PhotoRef& original, long long number);
    // Projects are ordered by `created`: a larger `age` (seconds) makes an older project.
    Uuid project(const std::string& name, const std::vector<PhotoRef>& photos, double age = 0);
    Uuid manualAlbum(const std::string& name, const std::vector<PhotoRef>& photos);
    Uuid smartAlbum(const std::string& name);
    std::vector<Uuid> members(const Uuid& album) const;
    bool holds(const PhotoRef& photo) const { return library->catalog().photo(photo->id) != nullptr; }
    static std::string content(const std::filesystem::path& file);

private:
    Uuid addAlbum(Album album);
};

}  // namespace velmora::test
