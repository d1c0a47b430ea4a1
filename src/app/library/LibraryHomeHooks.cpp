// Projects, albums and trash operations the home screen calls, ahead of their own files: each
// body moves to the file of its part (projects, trash) when that part is written.
#include "library/Library.h"

namespace velmora {

void Library::openAlbum(const Uuid& id) { openProject(id); }
void Library::newProject(const std::filesystem::path&) {}
void Library::newProject(const std::vector<std::filesystem::path>&, const std::string&) {}
void Library::deleteAlbum(const Uuid& id) {
    std::erase_if(m_albums, [&](const Album& a) { return a.id == id; });
    Q_EMIT albumsChanged();
    if (m_activeSessionID == id) setActiveSessionID(std::nullopt);
    if (m_source.kind == LibrarySource::Kind::Album && m_source.albumID == id) setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    scheduleSave();
}
void Library::revealSession(const std::optional<Album>&) {}
std::optional<std::vector<std::filesystem::path>> Library::pickPhotosOrFolders(const std::string&, bool) {
    return std::nullopt;
}
void Library::openSessionWizard(int) { setSessionWizard(true); }
void Library::setDesktop(std::shared_ptr<Desktop> desktop) { m_desktop = std::move(desktop); }

}  // namespace velmora
