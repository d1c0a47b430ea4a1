#pragma once

#include "kit/HeldPart.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "nimbra/SessionGuideSteps.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace velmora::ui {

// The session guide of the active project: six steps worked out from the catalog, the upload
// engine, the camera and the marks other panels leave; the first step not done is the current one.
class SessionGuideState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The catalog and browsing give the active project and its photos; the uploads what went up;
    // the camera's use opens the deliver tab; the status line takes the copy's message.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    // The camera hub's session: the host binds it.
    Q_PROPERTY(bool cameraOpen READ cameraOpen WRITE setCameraOpen NOTIFY stepsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY stepsChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(int current READ current NOTIFY stepsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stepsChanged)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY stepsChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DetailRole, DoneRole, CurrentRole, NumberRole };
    static constexpr const char* kHiddenKey = "sessionGuideHidden";

    explicit SessionGuideState(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    bool cameraOpen() const { return m_cameraOpen; }
    void setCameraOpen(bool open);
    bool shown() const { return m_project.has_value(); }
    bool hidden() const;
    void setHidden(bool hidden);
    int current() const { return m_current.value_or(-1); }
    bool ready() const { return shown() && !m_current; }
    bool hasLive() const { return m_project && m_project->live; }

    // Reads the steps again (the guide's own buttons write marks).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openDeliverTab();
    Q_INVOKABLE void skipCard();
    Q_INVOKABLE void copySelectionLink();

Q_SIGNALS:
    void partsChanged();
    void stepsChanged();
    void hiddenChanged();

private:
    bool cameraShotUp(const Album& project) const;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Uploads> m_uploads;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<Navigation> m_navigation;
    bool m_cameraOpen = false;
    std::optional<Album> m_project;
    std::vector<GuideStep> m_steps;
    std::optional<int> m_current;
};

}  // namespace velmora::ui
