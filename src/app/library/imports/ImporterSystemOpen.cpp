// Files and folders the desktop hands the application, waiting for their project.
#include "library/Importer.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace velmora {
namespace {

// A trailing slash is enough, even if nothing exists at that path; otherwise the disk decides.
bool isDirectory(const QUrl& url) { return url.path().endsWith(u'/') || QFileInfo(url.toLocalFile()).isDir(); }

// Works on the text alone: "/a/b/../c/" becomes "/a/c", and symbolic links are not resolved. Paths
// must pass through here before they are compared.
std::filesystem::path standardised(const QString& path) { return QDir::cleanPath(path).toStdString(); }

// Strips spaces and tabs at both ends, no other whitespace. For "  Trip " first is 2 and the last
// kept index is 5, so 5 - 2 + 1 = 4 characters remain. A blank name comes back empty, which
// callers can test for.
std::string trimmedName(const std::string& name) {
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Album links are announced at once, and other non-local URLs are dropped. A single file already
// in the catalog opens straight in the editor; everything else joins the waiting request, which
// addSystemOpen later takes into a project.
void Importer::openFromSystem(const QList<QUrl>& urls) {
    const std::string webHost = UserDefaults::shared().string("albumWebHost").value_or("");
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            files.append(url);
        } else if (const auto link = albumLink(url, webHost)) {
            Q_EMIT albumLinkOpened(*link);
        }
    }
    if (files.isEmpty()) return;

    if (files.size() == 1 && !isDirectory(files[0])) {
        const QString path = QDir::cleanPath(files[0].toLocalFile());
        if (PhotoRef known = m_parts.catalog.photoAtPath(path.toStdString())) {
            // The first project holding the photo becomes the source. If none does, source and
            // screen stay as they are and the photo still opens for editing.
            for (const Album& project : m_parts.browsing.sessions()) {
                if (std::find(project.photoIDs.begin(), project.photoIDs.end(), known->id) == project.photoIDs.end())
                    continue;
                m_parts.browsing.setSource(LibrarySource::album(project.id));
                m_parts.navigation.setScreen(Screen::Project);
                break;
            }
            m_parts.selection.setCurrentID(known->id);
            m_parts.selection.setSelection({known->id});
            m_parts.navigation.enterEdit();
            return;
        }
    }

    // Hand-overs that arrive while one is waiting join it under the same id, and URLs already
    // listed are not added twice.
    if (!m_systemOpen) {
        m_systemOpen = SystemOpen{Uuid::random(), {}};
    }
    for (const QUrl& file : files)
        if (!m_systemOpen->urls.contains(file)) m_systemOpen->urls.append(file);
    Q_EMIT systemOpenChanged();
}

// The one folder the request stands for, or nothing if its items lie in different places.
// "/p/a.jpg" with "/p/b.jpg" gives "/p"; adding "/q/c.jpg" makes two parents and gives nullopt, as
// does an empty list.
std::optional<std::filesystem::path> Importer::SystemOpen::folder() const {
    if (urls.size() == 1 && isDirectory(urls[0])) return standardised(urls[0].toLocalFile());
    std::set<std::filesystem::path> parents;
    // Cleaned before the parent is taken: for "/p/sub/" QFileInfo would otherwise answer "/p/sub"
    // instead of "/p".
    for (const QUrl& url : urls) parents.insert(standardised(QFileInfo(QDir::cleanPath(url.toLocalFile())).path()));
    if (parents.size() != 1) return std::nullopt;
    return *parents.begin();
}

void Importer::addSystemOpen(SystemOpen request, const std::string& newProjectName) {
    // Read before any project is created or opened, so that the last line can put it back.
    const std::optional<Uuid> activeBefore = m_parts.catalog.activeSessionID();
    if (const auto folder = request.folder()) {
        const Album* known = nullptr;
        for (const Album& album : m_parts.catalog.albums()) {
            // Albums without a session path cannot match. Both sides are standardised, so a
            // trailing slash does not lead to a second project for the same folder.
            const std::string* path = album.kind.sessionPath();
            if (path && standardised(QString::fromStdString(*path)) == *folder) {
                known = &album;
                break;
            }
        }
        Uuid project;
        if (known) {
            project = known->id;
        } else {
            // The folder is there already: the project takes it as it is.
            Album album;
            album.id = Uuid::random();
            album.name = trimmedName(newProjectName);
            // A blank name falls back to the last part of the path: "/p/Trip" gives "Trip".
            if (album.name.empty()) album.name = folder->filename().string();
            album.kind = Album::Kind::session(folder->string());
            album.created = Date::now();
            // The id is kept before the album is moved into the catalog.
            project = album.id;
            m_parts.catalog.albumsToChange().push_back(std::move(album));
            m_parts.catalog.announce(PhotoCatalog::Change::Albums);
        }
        m_parts.navigation.openProject(project);
    } else {
        // With no common folder there is no path to match, so a new session is made and then found
        // through the active session id.
        m_parts.projects.newSession(newProjectName);
        if (m_parts.catalog.activeSessionID()) m_parts.navigation.openProject(*m_parts.catalog.activeSessionID());
    }
    finishSystemOpen(std::move(request));
    setActiveSession(activeBefore);  // a file-manager open never moves the camera's project
}

// Takes the request into an existing project. If opening it does not lead to the Project screen,
// nothing is imported and the waiting request is not cleared.
void Importer::addSystemOpen(SystemOpen request, const Uuid& project) {
    m_parts.navigation.openProject(project);
    if (m_parts.navigation.screen() == Screen::Project) finishSystemOpen(std::move(request));
}

// The target project must be open by now, because the import goes to whatever project is current.
// The request is held by value, so clearing the waiting one first does not touch it.
void Importer::finishSystemOpen(SystemOpen request) {
    setSystemOpen(std::nullopt);
    if (request.urls.size() == 1 && !isDirectory(request.urls[0])) {
        // The import finishes later, on its worker: the photo opens once it becomes current.
        const std::string path = QDir::cleanPath(request.urls[0].toLocalFile()).toStdString();
        // The handler needs its own connection to disconnect after the first match, and that is
        // known only once connect returns; the shared pointer lets it be filled in afterwards.
        // Connecting before importInto means no change of the current photo during that call is
        // missed.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(&m_parts.selection, &SelectionState::currentIDChanged, this, [this, path, connection] {
            const PhotoRef now = m_parts.selection.current();
            if (!now || now->url.string() != path) return;
            disconnect(*connection);
            m_parts.navigation.enterEdit();
        });
    }
    // Into the project just opened, like a folder project: never a dated project of its own.
    const Album* project = m_parts.browsing.currentProject();
    importInto(request.urls,
               ImportRequest{.copy = false, .project = project ? std::optional(project->id) : std::nullopt});
    m_parts.catalog.scheduleSave();
}

// Setting and clearing both go through here, so listeners hear of either.
void Importer::setSystemOpen(std::optional<SystemOpen> request) {
    m_systemOpen = std::move(request);
    Q_EMIT systemOpenChanged();
}

void Importer::editCopied(const QList<QUrl>& files) {
    if (files.isEmpty()) return;
    // The call runs later, when the importer may be gone: the guarded pointer is checked first,
    // and the list is captured by value.
    m_parts.loop.after(m_parts.options.copiedHandOver, [self = QPointer<Importer>(this), files] {
        if (self) self->openFromSystem(files);
    });
}

}  // namespace velmora
