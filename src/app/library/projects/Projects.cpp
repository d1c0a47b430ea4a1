// Making, opening, deleting and revealing projects and albums, and grouping the photos of no
// project into projects by folder.
#include "library/Projects.h"

#include "library/BrowsingState.h"
#include "library/Desktop.h"
#include "library/ImportSettingsStore.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_set>

namespace velmora {
namespace {

// The folder name a project name gives. Besides the trimming and the "/" of every name, a name
// must not climb out of the projects folder or hide: control characters become spaces and
// leading dots go, so ".", ".." and ".x" never reach the disk as typed.
std::string projectFolderName(const std::string& name) {
    QString text = QString::fromStdString(name);
    // Control characters become spaces before the trimming, so a tab or line break at either end
    // of the name is trimmed away too.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = u' ';
    text.replace(u'/', u'-');
    const auto trimmed = [](QString s) {
        qsizetype first = 0, last = s.size();
        while (first < last && s[first] == u' ') ++first;
        while (last > first && s[last - 1] == u' ') --last;
        return s.mid(first, last - first);
    };
    // Trimming is repeated after each dropped dot because a space may hide the next one: ". .a"
    // becomes " .a", then ".a", then "a". A typed "../x" has its slash replaced first and ends as
    // "-x".
    text = trimmed(text);
    while (text.startsWith(u'.')) text = trimmed(text.mid(1));
    // A name of only dots and spaces is empty by now. Joined to the import root, an empty name
    // would give the root itself as the project folder, hence the fallback.
    return text.isEmpty() ? std::string("Phien") : text.toStdString();
}

// The folder as one path: absolute, without "." and ".." steps or a trailing separator.
std::string standardized(const std::filesystem::path& folder) {
    std::error_code ignored;
    // Works on the text of the path: the folder need not exist, and symbolic links are not
    // resolved, so two links to one folder stay different.
    std::filesystem::path path = std::filesystem::absolute(folder, ignored).lexically_normal();
    // After normalising, "/photos/day/" still has an empty file name, and its parent is
    // "/photos/day". The root "/" is its own parent and stays as it is.
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return path.string();
}

// Photos without a capture date fall back to the time they were added, so there is a time to sort
// by for each of them.
Date captureTime(const PhotoItem& photo) {
    return photo.meta && photo.meta->captureDate ? *photo.meta->captureDate : photo.added;
}

}  // namespace

Projects::Projects(Parts parts) : m_parts(std::move(parts)) {}

// No save is scheduled here; newSession and deleteAlbum schedule theirs after calling it.
void Projects::setActiveSession(std::optional<Uuid> id) {
    m_parts.catalog.setActiveSessionID(id);
    Q_EMIT activeSessionChosen();
}

void Projects::chooseItems(const std::string& prompt, std::function<void(Desktop::Chosen)> done) {
    m_parts.desktop->choosePhotosOrFolders(prompt, false, std::move(done));
}

void Projects::openAlbum(const Uuid& id) { m_parts.navigation.openProject(id); }

void Projects::newSession(const std::string& name) {
    const std::string cleaned = projectFolderName(name);
    const auto& albums = m_parts.catalog.albums();
    // Checks the folders of projects in the catalog, not the disk: a folder that exists but
    // belongs to no project is used as it is. The paths are compared as plain text.
    const auto taken = [&](const std::string& path) {
        return std::any_of(albums.begin(), albums.end(), [&](const Album& a) {
            const std::string* folder = a.kind.sessionPath();
            return folder && *folder == path;
        });
    };
    const std::filesystem::path root(m_parts.importSettings.importSettings().rootFolder);
    std::string folder = (root / cleaned).string();
    // Counts up from 2 until no project has the folder: with "Wedding" and "Wedding (2)" in use,
    // the new one is "Wedding (3)".
    for (int n = 2; taken(folder); ++n) folder = (root / (cleaned + " (" + std::to_string(n) + ")")).string();
    std::error_code ignored;  // a project without its folder is marked missing later, not refused here
    std::filesystem::create_directories(std::filesystem::path(folder) / "Goc", ignored);

    Album project;
    project.id = Uuid::random();
    // Taken from the final folder rather than from the typed name, so the project shows the same
    // cleaning and number suffix as its folder.
    project.name = std::filesystem::path(folder).filename().string();
    project.kind = Album::Kind::session(folder);
    project.created = Date::now();
    // The record enters the catalog before its id is made active and browsed, because both refer
    // to the project by id alone.
    m_parts.catalog.albumsToChange().push_back(project);
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    setActiveSession(project.id);
    m_parts.browsing.setSource(LibrarySource::album(project.id));
    m_parts.catalog.scheduleSave();
}

const Album* Projects::ensureActiveSession() {
    if (const Album* active = m_parts.browsing.activeSession()) return active;
    if (std::getenv("VELMORA_CATALOG")) return nullptr;  // runs on a given catalog make no projects
    // A second project made this way on the same day gets " (2)" from newSession, as long as the
    // first still has its folder.
    newSession(QDateTime::currentDateTime().toString("yyyy-MM-dd").toStdString());
    // newSession returns nothing, so the project it made active is read back here.
    return m_parts.browsing.activeSession();
}

void Projects::newShootingSession(const std::string& name) {
    newSession(name);
    if (m_parts.catalog.activeSessionID()) m_parts.navigation.openProject(*m_parts.catalog.activeSessionID());
    // Edits a copy of the whole settings and stores it back, so the fields other than nextEffect
    // keep their values.
    ImportSettings settings = m_parts.importSettings.importSettings();
    settings.nextEffect = ImportSettings::NextEffect::SyncPrevious;
    m_parts.importSettings.setImportSettings(std::move(settings));
}

// The folder's photos are referenced where they are; the active project does not change.
void Projects::newProject(const std::filesystem::path& folder) {
    // Both this path and each project's stored folder are standardized before comparing, so
    // "/photos/day/" finds the project stored as "/photos/day" and no second one is made.
    const std::string path = standardized(folder);
    const auto& albums = m_parts.catalog.albums();
    const auto existing = std::find_if(albums.begin(), albums.end(), [&](const Album& a) {
        const std::string* projectFolder = a.kind.sessionPath();
        return projectFolder && standardized(*projectFolder) == path;
    });
    Uuid id;
    if (existing != albums.end()) {
        id = existing->id;
    } else {
        Album project;
        // The id is also kept outside the record, which is moved into the catalog below, while
        // opening and importing still need the id.
        project.id = id = Uuid::random();
        project.name = std::filesystem::path(path).filename().string();
        project.kind = Album::Kind::session(path);
        project.created = Date::now();
        m_parts.catalog.albumsToChange().push_back(std::move(project));
        m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    }
    m_parts.navigation.openProject(id);
    // Into this project by its id: no dated project is made for the import, and the photos join
    // this project wherever the user has gone meanwhile.
    Q_EMIT importWanted({QUrl::fromLocalFile(QString::fromStdString(path))},
                        ImportRequest{.copy = false, .project = id});
    // Reached for a reused project as well as for a new one.
    m_parts.catalog.scheduleSave();
}

// The new project is shown and receives the files, while camera shots keep going to the project
// that was active before (none when none was).
void Projects::newProject(const std::vector<std::filesystem::path>& items, const std::string& name) {
    // Remembered first, because newSession makes the new project the active one.
    const std::optional<Uuid> before = m_parts.catalog.activeSessionID();
    newSession(name);
    if (m_parts.catalog.activeSessionID()) m_parts.navigation.openProject(*m_parts.catalog.activeSessionID());
    QList<QUrl> urls;
    for (const auto& item : items) urls.append(QUrl::fromLocalFile(QString::fromStdString(item.string())));
    // The import copies into the new project by its id while it runs on.
    Q_EMIT importWanted(urls, ImportRequest{.copy = std::nullopt, .project = m_parts.catalog.activeSessionID()});
    // Put back last: the request above reads the new project's id from the active project. Only
    // the active project is restored; the browsed source stays on the new one.
    setActiveSession(before);
}

Album Projects::newAlbum(const std::string& name, std::optional<Uuid> parent, const std::vector<PhotoRef>& photos) {
    Album album;
    album.id = Uuid::random();
    album.name = name.empty() ? localized(QT_TRANSLATE_NOOP("Velmora", "Album mới")) : name;
    album.kind = Album::Kind::manual();
    for (const PhotoRef& photo : photos) album.photoIDs.push_back(photo->id);
    album.parentID = parent;
    album.created = Date::now();
    // Copied rather than moved, since the album is also returned. The caller's value is separate
    // from the catalog's record, so later changes to it do not reach the catalog.
    m_parts.catalog.albumsToChange().push_back(album);
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    m_parts.catalog.scheduleSave();
    return album;
}

void Projects::removePhotos(const std::set<Uuid>& ids) {
    // Lives until the end of the function, so the removal, the album edits and the refresh all
    // happen while it is held.
    const PhotoCatalog::Batch batch(m_parts.catalog);
    m_parts.catalog.removePhotos(ids);
    m_parts.catalog.editAlbums([&](std::vector<Album>& albums) {
        // Goes through albums of every kind. A coverID naming a removed photo is left in place;
        // cover() then falls back to the first member.
        for (Album& a : albums) std::erase_if(a.photoIDs, [&](const Uuid& id) { return ids.contains(id); });
        return true;
    });
    m_parts.browsing.refreshVisible(true);
    m_parts.catalog.scheduleSave();
}

// The record goes; its photos stay in the library and nothing on disk is touched.
void Projects::deleteAlbum(const Uuid& id) {
    std::erase_if(m_parts.catalog.albumsToChange(), [&](const Album& a) { return a.id == id; });
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    // Compares by id, so deleting some other project leaves the active one alone, and with none
    // active the test is false.
    if (m_parts.catalog.activeSessionID() == id) setActiveSession(std::nullopt);
    BrowsingState& browsing = m_parts.browsing;
    // A browsed album that is deleted would leave the source naming an id without a record, so
    // browsing moves to the whole library.
    if (browsing.source().kind == LibrarySource::Kind::Album && browsing.source().albumID == id)
        browsing.setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    m_parts.catalog.scheduleSave();
}

void Projects::rename(const Uuid& album, const std::string& name) {
    Album* it = m_parts.catalog.albumToChange(album);
    if (!it || name.empty()) return;
    it->name = name;
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    m_parts.catalog.scheduleSave();
}

void Projects::revealSession(const std::optional<Album>& album) {
    const Album* active = m_parts.browsing.activeSession();
    // A given album takes precedence even when it has no folder: then nothing is revealed, rather
    // than the active project's folder.
    const std::optional<Album> project = album ? album : (active ? std::optional<Album>(*active) : std::nullopt);
    if (!project) return;
    if (const std::string* folder = project->kind.sessionPath()) m_parts.desktop->reveal(*folder);
}

const Album* Projects::panelSession() const {
    const Album* browsed = m_parts.browsing.currentProject();
    // Browsing an album that is not a project does not empty the panel; it falls back to the
    // active project.
    return browsed && browsed->kind.isSession() ? browsed : m_parts.browsing.activeSession();
}

// One project per folder holding loose photos; a "Goc" folder is named after its parent.
void Projects::groupLooseIntoProjects() {
    // Only membership in projects counts: a photo that is just in a manual album is still loose
    // and gets grouped.
    std::unordered_set<Uuid> inProjects;
    for (const Album& album : m_parts.catalog.albums())
        if (album.kind.isSession()) inProjects.insert(album.photoIDs.begin(), album.photoIDs.end());
    std::map<std::string, std::vector<PhotoRef>> byFolder;  // ordered by folder path
    std::size_t loose = 0;
    for (const PhotoRef& photo : m_parts.catalog.items()) {
        if (inProjects.contains(photo->id)) continue;
        byFolder[photo->url.parent_path().string()].push_back(photo);
        ++loose;
    }
    for (auto& [folder, photos] : byFolder) {
        // Stable, so photos with equal times keep their catalog order.
        std::stable_sort(photos.begin(), photos.end(),
                         [](const PhotoRef& a, const PhotoRef& b) { return captureTime(*a) < captureTime(*b); });
        const std::filesystem::path path(folder);
        Album project;
        project.id = Uuid::random();
        // Photos in "/shoots/Ann/Goc" give a project named "Ann", while the project's folder below
        // stays the "Goc" folder that holds them.
        project.name = (path.filename() == "Goc" ? path.parent_path() : path).filename().string();
        project.kind = Album::Kind::session(folder);
        for (const PhotoRef& photo : photos) project.photoIDs.push_back(photo->id);
        // The earliest time added, not the capture time used for sorting. A group exists only once
        // a photo was put in it, so there is an element to find.
        project.created = (*std::min_element(photos.begin(), photos.end(), [](const PhotoRef& a, const PhotoRef& b) {
                              return a->added < b->added;
                          }))->added;
        m_parts.catalog.albumsToChange().push_back(std::move(project));
    }
    // Announced once after all projects are in. The inner count fills the outer text's %@: 12
    // photos in 3 folders give one message naming both numbers.
    if (!byFolder.empty()) {
        m_parts.catalog.announce(PhotoCatalog::Change::Albums);
        m_parts.navigation.setLastMessage(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gom %n ảnh thành %@ theo thư mục"), loose,
                           {localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n dự án"), byFolder.size())}));
    }
    m_parts.catalog.scheduleSave();
}

PhotoRef Projects::cover(const Album& album) const {
    // The cover id may name a photo the catalog no longer holds; the lookup then gives none and
    // the first member is used.
    if (album.coverID)
        if (PhotoRef chosen = m_parts.catalog.photo(*album.coverID)) return chosen;
    const std::vector<PhotoRef> members = m_parts.browsing.photos(LibrarySource::album(album.id));
    return members.empty() ? nullptr : members.front();
}

void Projects::remove(const std::set<Uuid>& ids, const Uuid& fromAlbum) {
    const Album* album = m_parts.catalog.album(fromAlbum);
    if (!album || album->kind.isSmart()) return;
    // Sent while the photos are still members, so a directly connected listener can look them up
    // in the project. Manual albums send nothing.
    if (album->kind.isSession()) Q_EMIT leavingProject(ids, fromAlbum);
    // Asked again: whoever heard the signal may have changed the albums.
    Album* changed = m_parts.catalog.albumToChange(fromAlbum);
    if (!changed) return;
    std::erase_if(changed->photoIDs, [&](const Uuid& id) { return ids.contains(id); });
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    // Refreshes whatever is browsed, unlike add; true keeps the current photo, or moves to a
    // neighbour if it was the one removed.
    m_parts.browsing.refreshVisible(true);
    m_parts.catalog.scheduleSave();
}

void Projects::add(const std::vector<Uuid>& ids, const Uuid& albumID) {
    Album* target = m_parts.catalog.albumToChange(albumID);
    if (!target || target->kind.isSmart()) return;
    std::vector<Uuid> added;
    // Skips ids that are already members and ids the catalog does not hold, keeping the given
    // order for the rest.
    for (const Uuid& id : ids)
        if (std::find(target->photoIDs.begin(), target->photoIDs.end(), id) == target->photoIDs.end() &&
            m_parts.catalog.photo(id))
            added.push_back(id);
    target->photoIDs.insert(target->photoIDs.end(), added.begin(), added.end());
    // An add that brings nothing new leaves the touched time as it was.
    if (!added.empty()) target->touched = Date::now();
    m_parts.catalog.announce(PhotoCatalog::Change::Albums);
    // Counts what was really added: of five given ids with two already members, the message says
    // three.
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã thêm %n ảnh vào “%@”"), added.size(), {target->name}));
    // Only the browsed album's list can gain these photos on screen, so other sources are not
    // refreshed for it.
    if (m_parts.browsing.source().kind == LibrarySource::Kind::Album && m_parts.browsing.source().albumID == albumID)
        m_parts.browsing.refreshVisible(true);
    m_parts.catalog.scheduleSave();
}

}  // namespace velmora
