#pragma once

#include "delivery/GoogleDrive.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora {
struct Album;
class Library;
struct LiveGallery;
class ClientSelection;
namespace gallery {
struct Remote;
}
}  // namespace velmora

namespace velmora::ui {

// The delivery rows of the session panel for its project: the live Nimbra album, Google Drive and
// the re-upload of photos edited again after they went up.
class SessionDeliveryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel's project and the catalog and browsing that decide it; the live album and the
    // re-upload; the Drive flag; the delivery tab that "Quản lý" opens.
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::GoogleDrive* google READ google WRITE setGoogle NOTIFY partsChanged)
    Q_PROPERTY(bool hasProject READ hasProject NOTIFY changed)
    // Nimbra: the album's status line, "Quản lý" or "Tạo…", and its switch.
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY changed)
    Q_PROPERTY(bool liveOn READ liveOn NOTIFY changed)
    Q_PROPERTY(QString nimbraSubtitle READ nimbraSubtitle NOTIFY changed)
    Q_PROPERTY(QString manageTitle READ manageTitle NOTIFY changed)
    // Google Drive: on only while the project asks for it and Google is connected.
    Q_PROPERTY(bool autoUpload READ autoUpload NOTIFY changed)
    Q_PROPERTY(bool driveConnecting READ driveConnecting NOTIFY changed)
    Q_PROPERTY(QString driveSubtitle READ driveSubtitle NOTIFY changed)
    Q_PROPERTY(QString driveTip READ driveTip NOTIFY changed)
    // Re-upload: shown in the "Gửi đi" section while edited photos wait, else in the advanced group.
    Q_PROPERTY(bool refreshInSend READ refreshInSend NOTIFY changed)
    Q_PROPERTY(bool refreshInAdvanced READ refreshInAdvanced NOTIFY changed)
    Q_PROPERTY(int staleCount READ staleCount NOTIFY changed)
    Q_PROPERTY(QString refreshSubtitle READ refreshSubtitle NOTIFY changed)
    Q_PROPERTY(bool autoRefresh READ autoRefresh NOTIFY changed)

public:
    explicit SessionDeliveryState(QObject* parent = nullptr);
    ~SessionDeliveryState() override;

    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    GoogleDrive* google() const { return m_google; }
    void setGoogle(GoogleDrive* google);

    bool hasProject() const { return project() != nullptr; }
    bool hasLive() const;
    bool liveOn() const;
    QString nimbraSubtitle() const;
    QString manageTitle() const;
    // "Quản lý" / "Tạo…": the delivery tab, where the album is made and managed.
    Q_INVOKABLE void openDeliver();
    // Switches a live album; without one, switching on leads to the delivery tab.
    Q_INVOKABLE void setLiveOn(bool on);

    bool autoUpload() const;
    bool driveConnecting() const;
    QString driveSubtitle() const;
    QString driveTip() const;
    // Turning on signs in to Google first when needed; the project's flag is set only once that
    // succeeded, even when the panel is gone by then.
    Q_INVOKABLE void setAutoUpload(bool on);

    bool refreshInSend() const { return refreshApplies() && staleCount() > 0; }
    bool refreshInAdvanced() const { return refreshApplies() && staleCount() == 0; }
    int staleCount() const;
    QString refreshSubtitle() const;
    bool autoRefresh() const;
    Q_INVOKABLE void setAutoRefresh(bool on);
    Q_INVOKABLE void updateStale();

    // The client albums whose listing tells the album's PIN; none: the shared ones.
    void setSelection(ClientSelection* selection);

    // "12 ảnh đã lên · xoá 30/01 · PIN · đang tạm dừng": the parts that apply, in that order; the
    // PIN as the listed albums have it (the settings sheet may have turned it off since).
    static QString summary(const LiveGallery& album, long long sent, const std::vector<gallery::Remote>& listed);

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // Another part is held: the rows are drawn afresh.
    void partMoved();
    const Album* project() const;
    bool refreshApplies() const;
    void watch();

    ClientSelection& selection() const;

    HeldPart<Projects> m_projects;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Uploads> m_uploads;
    HeldPart<Exports> m_exports;
    HeldPart<CameraUse> m_cameraUse;
    QPointer<GoogleDrive> m_google;
    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui
