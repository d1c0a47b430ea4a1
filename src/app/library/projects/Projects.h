#pragma once

#include "library/Album.h"
#include "library/Desktop.h"
#include "library/ImportRequest.h"
#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class BrowsingState;
class ImportSettingsStore;
class Navigation;
class PhotoCatalog;

// The projects and albums the main window and the home screen make, open, rename, delete and
// reveal, with the catalog's upkeep of loose photos and album covers.
class Projects : public QObject {
    Q_OBJECT

public:
    // The parts it works with, all of which outlive it. `desktop` is the library's slot, which
    // tests fill with their own.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        Navigation& navigation;
        ImportSettingsStore& importSettings;
        const std::shared_ptr<Desktop>& desktop;
    };
    explicit Projects(Parts parts);

    // A new project folder under the import root ("Phien" for a blank name, " (2)", " (3)", ...
    // when a project already has the folder), with its "Goc" subfolder; it becomes the active
    // project and the browsed source.
    void newSession(const std::string& name);
    // A new project (as newSession) that stays active and shown; new shots inherit the previous shot.
    void newShootingSession(const std::string& name);
    // Renames the album record; its folder keeps its name. Nothing for an unknown id or empty name.
    void rename(const Uuid& album, const std::string& name);
    // Opens an album of any kind for browsing, as openProject does.
    void openAlbum(const Uuid& id);
    // The folder road: opens the project that already uses the folder, or makes one named after
    // it; then imports the folder's photos without copying them.
    void newProject(const std::filesystem::path& folder);
    // The photos road: a new project named `name` receives the chosen files and folders; the active
    // project (where tethered shots go) stays what it was.
    void newProject(const std::vector<std::filesystem::path>& items, const std::string& name);
    // The chooser of a new project's photos and folders (no videos), `prompt` on its confirm
    // button; `done` gets none when the user cancelled or chose nothing. Returns at once.
    void chooseItems(const std::string& prompt, std::function<void(Desktop::Chosen)> done);
    // Appends the photos that are held and not yet members; smart albums have no member list.
    void add(const std::vector<Uuid>& ids, const Uuid& album);
    // Takes photos out of one project or manual album; smart albums are left alone.
    void remove(const std::set<Uuid>& ids, const Uuid& fromAlbum);
    // Takes photos out of the library and every album; their files stay.
    void removePhotos(const std::set<Uuid>& ids);
    // Removes the album; the active project and the browsed source let go of it.
    void deleteAlbum(const Uuid& id);
    // Shows the project's folder in the file manager (the active project when none is given).
    void revealSession(const std::optional<Album>& album = std::nullopt);
    // A manual album; a blank name becomes "Album mới" (a name of spaces stays as it is).
    Album newAlbum(const std::string& name, std::optional<Uuid> parent, const std::vector<PhotoRef>& photos);
    // The active project; without one (and without a catalog override) a new one named by today.
    const Album* ensureActiveSession();
    // The project that receives the camera's shots from now on (none: no project).
    void setActiveSession(std::optional<Uuid> id);
    // The project the session panel shows: the browsed project, else the active one.
    const Album* panelSession() const;
    // One new project per folder holding photos of no project (also offered by the home screen).
    void groupLooseIntoProjects();
    // "Gom thành dự án theo thư mục" of the home screen: the photos of no project, one new
    // project per folder.
    void groupUnfiledIntoProjects() { groupLooseIntoProjects(); }
    // The album's cover: the photo named by coverID when held, else its first photo, else none.
    PhotoRef cover(const Album& album) const;

Q_SIGNALS:
    // The active project was chosen again (also the same one, or none).
    void activeSessionChosen();
    // Photos are about to leave a project's album: their copies on its cloud albums go with them.
    void leavingProject(const std::set<velmora::Uuid>& ids, const velmora::Uuid& project);
    // A new project receives files: they are to be imported as `request` says.
    void importWanted(const QList<QUrl>& urls, const velmora::ImportRequest& request);

private:
    Parts m_parts;
};

}  // namespace velmora
