// Files and links the desktop hands the application.
#include "library/BrowsingState.h"
#include "library/Library.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#include <algorithm>

namespace velmora {
namespace {

// Sorts what the desktop hands over into album links, which are opened at once, and files, which
// either open a known photo for editing or wait in m_systemOpen for a choice of project. That
// choice arrives through one of the addSystemOpen overloads, which opens an existing or new
// project; finishSystemOpen then clears the waiting request and imports the files without copying
// them. Projects and photos are matched by path text, so paths are cleaned before they are
// compared.
bool validAlbumID(const QString& id) {
    if (id.isEmpty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(),
                       [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_'); });
}

// A trailing slash decides without asking the disk; a path without one that does not exist counts
// as a file.
bool isDirectory(const QUrl& url) { return url.path().endsWith(u'/') || QFileInfo(url.toLocalFile()).isDir(); }

std::filesystem::path standardised(const QString& path) { return QDir::cleanPath(path).toStdString(); }

std::string trimmedName(const std::string& name) {
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<Library::AlbumLink> Library::albumLink(const QUrl& url, const std::string& webHost) {
    const QStringList components = url.path().split(u'/', Qt::SkipEmptyParts);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    QString id;
    // The app's own scheme takes the id as the sole path component; the web form needs "albums"
    // and then the id. An empty webHost turns the web form off.
    if (scheme == u"velmora-photo" && host == u"album") {
        if (components.size() != 1) return std::nullopt;
        id = components[0];
    } else if (scheme == u"https" && !webHost.empty() && host == QString::fromStdString(webHost).toLower()) {
        if (components.size() != 2 || components[0] != u"albums") return std::nullopt;
        id = components[1];
    } else {
        return std::nullopt;
    }
    if (!validAlbumID(id)) return std::nullopt;
    AlbumLink link{id.toStdString(), std::nullopt};
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name != u"step") continue;
        link.step = value.toStdString();
        break;
    }
    return link;
}

void Library::openFromSystem(const QList<QUrl>& urls) {
    const std::string webHost = defaults().string("albumWebHost").value_or("");
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            files.append(url);
        } else if (const auto link = albumLink(url, webHost)) {
            openAlbumLink(*link);
        }
    }
    if (files.isEmpty()) return;

    if (files.size() == 1 && !isDirectory(files[0])) {
        const QString path = QDir::cleanPath(files[0].toLocalFile());
        // A lone file already in the library needs no import: the first project listing it becomes
        // the browsed one, and the photo is made current before the edit view opens. If no project
        // lists it, the browsing source stays.
        if (PhotoRef known = photoAtPath(path.toStdString())) {
            for (const Album& project : sessions()) {
                if (std::find(project.photoIDs.begin(), project.photoIDs.end(), known->id) == project.photoIDs.end())
                    continue;
                browsing()->setSource(LibrarySource::album(project.id));
                setScreen(Screen::Project);
                break;
            }
            setCurrentID(known->id);
            setSelection({known->id});
            enterEdit();
            return;
        }
    }

    // Files handed over while a request is waiting join it under its existing id, and a URL it
    // already holds is not added twice.
    if (!m_systemOpen) {
        m_systemOpen = SystemOpen{Uuid::random(), {}};
    }
    for (const QUrl& file : files)
        if (!m_systemOpen->urls.contains(file)) m_systemOpen->urls.append(file);
    Q_EMIT systemOpenChanged();
}

std::optional<std::filesystem::path> Library::SystemOpen::folder() const {
    if (urls.size() == 1 && isDirectory(urls[0])) return standardised(urls[0].toLocalFile());
    std::set<std::filesystem::path> parents;
    // Cleaning drops a trailing slash first, so the folder /a/x/ yields its parent /a and not
    // itself. Files /a/1 and /a/2 share /a, while /a/1 and /b/2 leave two parents and so no
    // folder.
    for (const QUrl& url : urls) parents.insert(standardised(QFileInfo(QDir::cleanPath(url.toLocalFile())).path()));
    if (parents.size() != 1) return std::nullopt;
    return *parents.begin();
}

void Library::addSystemOpen(SystemOpen request, const std::string& newProjectName) {
    const std::optional<Uuid> activeBefore = activeSessionID();
    if (const auto folder = request.folder()) {
        const Album* known = nullptr;
        for (const Album& album : albums()) {
            const std::string* path = album.kind.sessionPath();
            if (path && standardised(QString::fromStdString(*path)) == *folder) {
                known = &album;
                break;
            }
        }
        Uuid project;
        // A project already on this folder is reused, and newProjectName then has no effect.
        if (known) {
            project = known->id;
        } else {
            // The folder is there already: the project takes it as it is.
            Album album;
            album.id = Uuid::random();
            album.name = trimmedName(newProjectName);
            if (album.name.empty()) album.name = folder->filename().string();
            album.kind = Album::Kind::session(folder->string());
            album.created = Date::now();
            // The id is taken before the album is moved into the catalog, because openProject
            // needs it afterwards.
            project = album.id;
            m_catalog.albumsToChange().push_back(std::move(album));
            m_catalog.announce(PhotoCatalog::Change::Albums);
        }
        openProject(project);
    } else {
        newSession(newProjectName);
        if (activeSessionID()) openProject(*activeSessionID());
    }
    finishSystemOpen(std::move(request));
    setActiveSessionID(activeBefore);  // a file-manager open never moves the camera's project
}

void Library::addSystemOpen(SystemOpen request, const Uuid& project) {
    openProject(project);
    // When openProject refuses a project whose folder is missing, the screen stays as it was;
    // coming from home, the request then keeps waiting and nothing is imported.
    if (m_screen == Screen::Project) finishSystemOpen(std::move(request));
}

void Library::finishSystemOpen(SystemOpen request) {
    setSystemOpen(std::nullopt);
    if (request.urls.size() == 1 && !isDirectory(request.urls[0])) {
        // The import finishes later, on its worker: the photo opens once it becomes current.
        const std::string path = QDir::cleanPath(request.urls[0].toLocalFile()).toStdString();
        // The handler must disconnect itself, but connect returns the connection only after taking
        // the handler. The shared pointer lets the handler see the value filled in afterwards.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(this, &Library::currentIDChanged, this, [this, path, connection] {
            const PhotoRef now = current();
            if (!now || now->url.string() != path) return;
            disconnect(*connection);
            enterEdit();
        });
    }
    // Into the project just opened, like a folder project: never a dated project of its own.
    const Album* project = currentProject();
    importInto(request.urls,
               ImportRequest{.copy = false, .project = project ? std::optional(project->id) : std::nullopt});
    scheduleSave();
}

void Library::editCopied(const QList<QUrl>& files) {
    if (files.isEmpty()) return;
    // The lambda holds its own copy of the list, since files is a reference that may not outlast
    // this call.
    later(m_options.copiedHandOver, [this, files] { openFromSystem(files); });
}

}  // namespace velmora
