// Making, opening, deleting and revealing projects and albums, and refusing one whose folder is
// gone from disk.
#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "util/KeyNames.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace velmora {
namespace {

// The folder name a project name gives. Besides the trimming and the "/" of every name, a name
// must not climb out of the projects folder or hide: control characters become spaces and
// leading dots go, so ".", ".." and ".x" never reach the disk as typed.
std::string projectFolderName(const std::string& name) {
    QString text = QString::fromStdString(name);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = u' ';
    text.replace(u'/', u'-');
    const auto trimmed = [](QString s) {
        qsizetype first = 0, last = s.size();
        while (first < last && s[first] == u' ') ++first;
        while (last > first && s[last - 1] == u' ') --last;
        return s.mid(first, last - first);
    };
    text = trimmed(text);
    while (text.startsWith(u'.')) text = trimmed(text.mid(1));
    return text.isEmpty() ? std::string("Phien") : text.toStdString();
}

// The folder as one path: absolute, without "." and ".." steps or a trailing separator.
std::string standardized(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path path = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return path.string();
}

}  // namespace

bool Library::refuseMissing(const Uuid& project) {
    const Album* found = album(project);
    if (!found || !m_missingProjects.contains(project)) return false;
    setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora",
                                               "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án "
                                               "để bỏ khỏi danh sách."),
                             {found->name}));
    return true;
}

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void Library::openProject(const Uuid& id) {
    if (refuseMissing(id)) return;
    m_importer->setPendingPickToEdit(false);
    browsing()->setSource(LibrarySource::album(id));
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Project);
}

void Library::openAlbum(const Uuid& id) { openProject(id); }

void Library::newSession(const std::string& name) {
    const std::string cleaned = projectFolderName(name);
    const auto taken = [&](const std::string& path) {
        return std::any_of(albums().begin(), albums().end(), [&](const Album& a) {
            const std::string* folder = a.kind.sessionPath();
            return folder && *folder == path;
        });
    };
    const std::filesystem::path root(m_importer->importSettings().rootFolder);
    std::string folder = (root / cleaned).string();
    for (int n = 2; taken(folder); ++n) folder = (root / (cleaned + " (" + std::to_string(n) + ")")).string();
    std::error_code ignored;  // a project without its folder is marked missing later, not refused here
    std::filesystem::create_directories(std::filesystem::path(folder) / "Goc", ignored);

    Album project;
    project.id = Uuid::random();
    project.name = std::filesystem::path(folder).filename().string();
    project.kind = Album::Kind::session(folder);
    project.created = Date::now();
    m_catalog.albumsToChange().push_back(project);
    m_catalog.announce(PhotoCatalog::Change::Albums);
    setActiveSessionID(project.id);
    browsing()->setSource(LibrarySource::album(project.id));
    scheduleSave();
}

const Album* Library::ensureActiveSession() {
    if (const Album* active = activeSession()) return active;
    if (std::getenv("VELMORA_CATALOG")) return nullptr;  // runs on a given catalog make no projects
    newSession(QDateTime::currentDateTime().toString("yyyy-MM-dd").toStdString());
    return activeSession();
}

void Library::newShootingSession(const std::string& name) {
    newSession(name);
    if (activeSessionID()) openProject(*activeSessionID());
    ImportSettings settings = m_importer->importSettings();
    settings.nextEffect = ImportSettings::NextEffect::SyncPrevious;
    m_importer->setImportSettings(std::move(settings));
}

// The folder's photos are referenced where they are; the active project does not change.
void Library::newProject(const std::filesystem::path& folder) {
    const std::string path = standardized(folder);
    const auto existing = std::find_if(albums().begin(), albums().end(), [&](const Album& a) {
        const std::string* projectFolder = a.kind.sessionPath();
        return projectFolder && standardized(*projectFolder) == path;
    });
    Uuid id;
    if (existing != albums().end()) {
        id = existing->id;
    } else {
        Album project;
        project.id = id = Uuid::random();
        project.name = std::filesystem::path(path).filename().string();
        project.kind = Album::Kind::session(path);
        project.created = Date::now();
        m_catalog.albumsToChange().push_back(std::move(project));
        m_catalog.announce(PhotoCatalog::Change::Albums);
    }
    openProject(id);
    // Into this project by its id: no dated project is made for the import, and the photos join
    // this project wherever the user has gone meanwhile.
    m_importer->importInto({QUrl::fromLocalFile(QString::fromStdString(path))},
                           Importer::ImportRequest{.copy = false, .project = id});
    scheduleSave();
}

// The new project is shown and receives the files, while camera shots keep going to the project
// that was active before (none when none was).
void Library::newProject(const std::vector<std::filesystem::path>& items, const std::string& name) {
    const std::optional<Uuid> before = activeSessionID();
    newSession(name);
    if (activeSessionID()) openProject(*activeSessionID());
    QList<QUrl> urls;
    for (const auto& item : items) urls.append(QUrl::fromLocalFile(QString::fromStdString(item.string())));
    // The import copies into the new project by its id while it runs on.
    m_importer->importInto(urls, Importer::ImportRequest{.copy = std::nullopt, .project = activeSessionID()});
    setActiveSessionID(before);
}

Album Library::newAlbum(const std::string& name, std::optional<Uuid> parent, const std::vector<PhotoRef>& photos) {
    Album album;
    album.id = Uuid::random();
    album.name = name.empty() ? localized(QT_TRANSLATE_NOOP("Velmora", "Album mới")) : name;
    album.kind = Album::Kind::manual();
    for (const PhotoRef& photo : photos) album.photoIDs.push_back(photo->id);
    album.parentID = parent;
    album.created = Date::now();
    m_catalog.albumsToChange().push_back(album);
    m_catalog.announce(PhotoCatalog::Change::Albums);
    scheduleSave();
    return album;
}

// The record goes; its photos stay in the library and nothing on disk is touched.
void Library::deleteAlbum(const Uuid& id) {
    std::erase_if(m_catalog.albumsToChange(), [&](const Album& a) { return a.id == id; });
    m_catalog.announce(PhotoCatalog::Change::Albums);
    if (activeSessionID() == id) setActiveSessionID(std::nullopt);
    if (browsing()->source().kind == LibrarySource::Kind::Album && browsing()->source().albumID == id)
        browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    scheduleSave();
}

void Library::rename(const Uuid& album, const std::string& name) {
    Album* it = m_catalog.albumToChange(album);
    if (!it || name.empty()) return;
    it->name = name;
    m_catalog.announce(PhotoCatalog::Change::Albums);
    scheduleSave();
}

void Library::revealSession(const std::optional<Album>& album) {
    const Album* active = activeSession();
    const std::optional<Album> project = album ? album : (active ? std::optional<Album>(*active) : std::nullopt);
    if (!project) return;
    if (const std::string* folder = project->kind.sessionPath()) m_desktop->reveal(*folder);
}

const Album* Library::panelSession() const {
    const Album* browsed = currentProject();
    return browsed && browsed->kind.isSession() ? browsed : activeSession();
}

void Library::pickPhotosOrFolders(const std::string& prompt, bool videos, std::function<void(Desktop::Chosen)> done) {
    Desktop::FileChoice choice;
    choice.prompt = prompt;
    choice.videos = videos;
    choice.message =
        localized(videos ? QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh, video, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)")
                         : QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)"),
                  {keyName("Ctrl")});
    m_desktop->chooseFilesOrFolders(choice, [done = std::move(done)](Desktop::Chosen chosen) {
        if (chosen && chosen->empty()) chosen.reset();
        done(std::move(chosen));
    });
}

void Library::setDesktop(std::shared_ptr<Desktop> desktop) { m_desktop = std::move(desktop); }

}  // namespace velmora
