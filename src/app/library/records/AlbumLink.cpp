// Links to client albums that the desktop hands the application.
#include "library/AlbumLink.h"

#include <QStringList>
#include <QUrlQuery>

#include <algorithm>

namespace velmora {
namespace {

// Accepts 1 to 64 ASCII letters, digits, hyphens and underscores. The test against 128 is needed
// because isLetterOrNumber also accepts letters of other scripts, such as "é".
bool validAlbumID(const QString& id) {
    if (id.isEmpty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(),
                       [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_'); });
}

}  // namespace

std::optional<AlbumLink> albumLink(const QUrl& url, const std::string& webHost) {
    // Empty parts are skipped, so a trailing slash does not count: "/albums/ab12/" gives "albums"
    // and "ab12".
    const QStringList components = url.path().split(u'/', Qt::SkipEmptyParts);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    QString id;
    if (scheme == u"velmora-photo" && host == u"album") {
        // In this form "album" is the URL's host, so the path holds the id alone.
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
    // The first "step" wins: "?step=a&step=b" gives "a". Without one, the step stays none.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name != u"step") continue;
        link.step = value.toStdString();
        break;
    }
    return link;
}

}  // namespace velmora
