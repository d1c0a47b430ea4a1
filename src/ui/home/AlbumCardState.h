#pragma once

#include "util/Uuid.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What a project or album card shows: its name and kind, the photo, edited and exported counts,
// the album date, whether its folder is gone, whether it is the active project, the tooltip and
// the cover picture. Counts are derived anew whenever the library announces a change.
class AlbumCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(QString albumId READ albumId WRITE setAlbumId NOTIFY albumIdChanged)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)  // "session", "smart" or "manual"
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(int editedCount READ editedCount NOTIFY changed)
    Q_PROPERTY(int exportedCount READ exportedCount NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(bool missing READ missing NOTIFY changed)
    Q_PROPERTY(bool activeProject READ activeProject NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QImage cover READ cover NOTIFY coverChanged)
    Q_PROPERTY(bool hasCover READ hasCover NOTIFY coverChanged)

public:
    using QObject::QObject;

    QObject* library() const;
    void setLibrary(QObject* library);
    QString albumId() const { return m_albumId; }
    void setAlbumId(const QString& id);

    QString name() const { return m_name; }
    QString kind() const { return m_kind; }
    int photoCount() const { return m_photoCount; }
    int editedCount() const { return m_editedCount; }
    int exportedCount() const { return m_exportedCount; }
    QString dateText() const { return m_dateText; }
    bool missing() const { return m_missing; }
    bool activeProject() const { return m_activeProject; }
    QString tooltip() const { return m_tooltip; }
    QImage cover() const { return m_cover; }
    bool hasCover() const { return !m_cover.isNull(); }

Q_SIGNALS:
    void libraryChanged();
    void albumIdChanged();
    void changed();
    void coverChanged();

private:
    void refresh();
    void loadCover(const std::optional<Uuid>& key);

    QPointer<Library> m_library;
    QString m_albumId;
    QString m_name;
    QString m_kind;
    int m_photoCount = 0;
    int m_editedCount = 0;
    int m_exportedCount = 0;
    QString m_dateText;
    bool m_missing = false;
    bool m_activeProject = false;
    QString m_tooltip;
    QImage m_cover;
    std::optional<Uuid> m_coverKey;
    bool m_coverLoaded = false;
};

// An album's date as a card shows it: abbreviated, in the user's locale, without the time.
QString cardDate(double secondsSince2001);

}  // namespace velmora::ui
