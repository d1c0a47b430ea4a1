#pragma once

#include "kit/LibraryView.h"
#include "library/Album.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace velmora {
class Library;
}

namespace velmora::ui {

// A project's album of edited photos: on its own, its counts and links; beside a live album, the
// older album whose photos move into the live one before it is deleted, through the library.
class DeliveredSectionState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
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

    void setLibrary(Library* library) override;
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
    void changed();
    void deleted();

private:
    const Album* project() const;
    const LiveGallery* delivery() const;
    std::vector<Uuid> oldOnlyPhotos() const;

    std::vector<QMetaObject::Connection> m_watches;
    QString m_projectId;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
