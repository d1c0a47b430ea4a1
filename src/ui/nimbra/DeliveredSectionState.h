#pragma once

#include "kit/HeldPart.h"
#include "library/Album.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace velmora::ui {

// A project's album of edited photos: on its own, its counts and links; beside a live album, the
// older album whose photos move into the live one before it is deleted, through the uploads.
class DeliveredSectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog holds the project; the uploads send, move and delete; the status line tells of
    // a copied link.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY changed)
    Q_PROPERTY(Shown shown READ shown NOTIFY changed)
    Q_PROPERTY(QString counts READ counts NOTIFY changed)
    Q_PROPERTY(int oldCount READ oldCount NOTIFY changed)
    Q_PROPERTY(QString guestLink READ guestLink NOTIFY changed)
    Q_PROPERTY(int oldOnly READ oldOnly NOTIFY changed)
    Q_PROPERTY(bool moving READ moving NOTIFY changed)

public:
    enum class Shown { Nothing, Edited, Old };
    Q_ENUM(Shown)

    explicit DeliveredSectionState(QObject* parent = nullptr);
    ~DeliveredSectionState() override;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& id);

    Shown shown() const;
    QString counts() const;
    int oldCount() const;
    QString guestLink() const;
    int oldOnly() const;
    bool moving() const;

    Q_INVOKABLE void copyGuestLink();
    Q_INVOKABLE void copySelectionLink();
    Q_INVOKABLE void openGuestLink();
    Q_INVOKABLE void moveToLiveAlbum();
    // After the user confirmed.
    Q_INVOKABLE void deleteOldAlbum();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void deleted();

private:
    const Album* project() const;
    const LiveGallery* delivery() const;
    std::vector<Uuid> oldOnlyPhotos() const;

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Uploads> m_uploads;
    HeldPart<Navigation> m_navigation;
    QString m_projectId;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
