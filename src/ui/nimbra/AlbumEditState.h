#pragma once

#include "delivery/GalleryRecords.h"
#include "nimbra/AlbumKeepMenu.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velmora {
class ClientSelection;
class LiveShare;
}  // namespace velmora

namespace velmora::ui {

// The settings sheet of an album on the service: its name, deletion date, PIN and, for a live
// album, selfie search and guest requests. Saving sends only what differs from the album as it was
// when the sheet began, one call per setting in a fixed order, and stops at the first failure.
class AlbumEditState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(bool usePin READ usePin WRITE setUsePin NOTIFY changed)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY changed)
    Q_PROPERTY(bool faces READ faces WRITE setFaces NOTIFY changed)
    Q_PROPERTY(bool requests READ requests WRITE setRequests NOTIFY changed)
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool modified READ modified NOTIFY changed)
    Q_PROPERTY(bool pinOk READ pinOk NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString facesDetail READ facesDetail NOTIFY changed)
    Q_PROPERTY(QString requestsDetail READ requestsDetail NOTIFY changed)
    Q_PROPERTY(velmora::ui::AlbumKeepMenu* keepMenu READ keepMenu CONSTANT)

public:
    explicit AlbumEditState(QObject* parent = nullptr);
    ~AlbumEditState() override;

    // Fills the fields from the album; every later comparison is against this copy.
    void begin(gallery::Remote album, ClientSelection& selection, LiveShare& engine);
    const gallery::Remote& album() const { return m_album; }

    QString name() const { return m_name; }
    void setName(const QString& name);
    // 0: keep the current deletion date.
    int days() const { return m_days; }
    void setDays(int days);
    bool usePin() const { return m_usePin; }
    // Switching on with no PIN typed draws one.
    void setUsePin(bool on);
    QString pin() const { return m_pin; }
    void setPin(const QString& pin);
    bool faces() const { return m_faces; }
    void setFaces(bool on);
    bool requests() const { return m_requests; }
    void setRequests(bool on);
    bool live() const { return m_album.live.value_or(false); }
    bool saving() const { return m_saving; }
    QString error() const { return m_error.value_or(QString()); }
    bool modified() const;
    bool pinOk() const;
    bool canSave() const;
    QString facesDetail() const;
    QString requestsDetail() const;
    AlbumKeepMenu* keepMenu() { return &m_keepMenu; }

    // The name without leading and trailing spaces and tabs (line breaks stay).
    static QString trimmedName(const QString& name);

    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    // Every needed call succeeded: the sheet closes.
    void saved();
    // The service took the new name (before the later settings are sent).
    void renamed(const QString& name);

private:
    struct Plan;
    Plan plan() const;
    static QCoro::Task<> send(QPointer<AlbumEditState> self, QPointer<ClientSelection> selection, Plan plan);
    void finish(std::optional<QString> error);

    gallery::Remote m_album;
    QPointer<ClientSelection> m_selection;
    QPointer<LiveShare> m_engine;
    QMetaObject::Connection m_progress;
    AlbumKeepMenu m_keepMenu;
    QString m_name;
    int m_days = 0;
    bool m_usePin = false;
    QString m_pin;
    bool m_faces = false;
    bool m_requests = false;
    bool m_saving = false;
    std::optional<QString> m_error;
};

}  // namespace velmora::ui
