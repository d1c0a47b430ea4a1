/*
 * Builds the photos, files and albums that trash tests work on, inside the folder and library held
 * by the base fixture. Photos come first, because copies and albums refer to them by id. The album
 * helpers fill in an Album and pass it to addAlbum, which gives it an id and puts it in the
 * catalog.
 */
#include "TrashFixture.h"
#include "library/Library.h"

#include <fstream>
#include <sstream>

namespace velmora::test {

PhotoRef TrashFixture::photoFile(const std::string& relative) {
    const auto file = folder / relative;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // photo is registered.
    std::ofstream(file) << relative;
    return add({.name = relative, .seconds = std::nullopt});
}

PhotoRef TrashFixture::copyOf(const PhotoRef& original, long long number) {
    auto copy = std::make_shared<PhotoItem>(Uuid::random(), original->url, original->settings(), false);
    copy->copyOf = original->id;
    copy->copyNumber = number;
    library->catalog().registerPhoto(copy);
    return copy;
}

Uuid TrashFixture::addAlbum(Album album) {
    album.id = Uuid::random();
    // Works on a copy of the list; the catalog changes when setAlbums takes the whole list back.
    std::vector<Album> albums = library->catalog().albums();
    albums.push_back(album);
    library->catalog().setAlbums(std::move(albums));
    return album.id;
}

Uuid TrashFixture::project(const std::string& name, const std::vector<PhotoRef>& photos, double age) {
    const auto path = folder / "Projects" / name;
    std::filesystem::create_directories(path / "Goc");
    Album album{.name = name, .kind = Album::Kind::session(path.string())};
    for (const PhotoRef& photo : photos) album.photoIDs.push_back(photo->id);
    // An age of 60 dates the project one minute before now.
    album.created = Date{Date::now().secondsSince2001 - age};
    return addAlbum(std::move(album));
}

Uuid TrashFixture::manualAlbum(const std::string& name, const std::vector<PhotoRef>& photos) {
    Album album{.name = name, .kind = Album::Kind::manual()};
    for (const PhotoRef& photo : photos) album.photoIDs.push_back(photo->id);
    return addAlbum(std::move(album));
}

Uuid TrashFixture::smartAlbum(const std::string& name) {
    return addAlbum(Album{.name = name, .kind = Album::Kind::smart(SmartRule{})});
}

std::vector<Uuid> TrashFixture::members(const Uuid& album) const {
    const Album* found = library->catalog().album(album);
    // An unknown album and an empty one both give an empty list.
    return found ? found->photoIDs : std::vector<Uuid>{};
}

std::string TrashFixture::content(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace velmora::test
