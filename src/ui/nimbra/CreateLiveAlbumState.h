#pragma once

#include "albumoptions/LiveAlbumOptionsModel.h"
#include "library/Uploads.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace velmora::ui {

// The live album creation form of a project: its options, started from the account's remembered
// ones, and the one create call. The uploads record the new album in the project and tell a
// failure in the status line.
class CreateLiveAlbumState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY uploadsChanged REQUIRED)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged REQUIRED)
    Q_PROPERTY(velmora::ui::LiveAlbumOptionsModel* options READ options CONSTANT)
    Q_PROPERTY(bool creating READ creating NOTIFY creatingChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY canCreateChanged)

public:
    explicit CreateLiveAlbumState(QObject* parent = nullptr);
    ~CreateLiveAlbumState() override;

    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& id);
    LiveAlbumOptionsModel* options() { return &m_options; }
    bool creating() const { return m_creating; }
    bool canCreate() const { return !m_creating && m_options.sendable(); }

    // Asks for the remembered options (the form does it once when shown).
    Q_INVOKABLE void start();
    Q_INVOKABLE void create();

Q_SIGNALS:
    void uploadsChanged();
    void projectIdChanged();
    void creatingChanged();
    void canCreateChanged();
    // The create call ended, on every path.
    void finished();

private:
    void setCreating(bool creating);

    QPointer<Uploads> m_uploads;
    QString m_projectId;
    LiveAlbumOptionsModel m_options;
    bool m_creating = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
