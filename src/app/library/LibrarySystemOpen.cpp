// Files and links the desktop hands the application.
#include "library/Library.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#include <algorithm>

namespace velmora {
namespace {

bool validAlbumID(const QString& id) {
    if (id.isEmpty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_');
    });
}

bool isDirectory(const QUrl& url) {
    return url.path().endsWith(u'/') || QFileInfo(url.toLocalFile()).isDir();
}

}  // namespace

std::optional<Library::AlbumLink> Library::albumLink(const QUrl& url, const std::string& webHost) {
    const QStringList components = url.path().split(u'/', Qt::SkipEmptyParts);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    QString id;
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
        if (PhotoRef known = photoAtPath(path.toStdString())) {
            for (const Album& project : sessions()) {
                if (std::find(project.photoIDs.begin(), project.photoIDs.end(), known->id) == project.photoIDs.end())
                    continue;
                setSource(LibrarySource::album(project.id));
                setScreen(Screen::Project);
                break;
            }
            setCurrentID(known->id);
            setSelection({known->id});
            enterEdit();
            return;
        }
    }

    if (!m_systemOpen) {
        m_systemOpen = SystemOpen{Uuid::random(), {}};
    }
    for (const QUrl& file : files)
        if (!m_systemOpen->urls.contains(file)) m_systemOpen->urls.append(file);
    Q_EMIT systemOpenChanged();
}

}  // namespace velmora
