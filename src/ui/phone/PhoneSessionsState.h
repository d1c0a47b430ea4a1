#pragma once

#include "home/AlbumListModel.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Editing.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Upkeep.h"
#include "phone/PhoneHomeRules.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The phone home's project strips: the receive-shots page's recent sessions (ten, with "Tất cả"
// when there are more) and the feed's project cards (eight), both newest first as the library
// orders its projects; the session tile's menu and its commands; the feed's edit card import.
class PhoneSessionsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog of the projects; the browsing that orders them; the projects gone from disk, the
    // edits the cards count and the projects that pick covers and take the tethered shots; where
    // a tile opens; the camera's panels and remote; the import of the edit card.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Upkeep* upkeep READ upkeep WRITE setUpkeep NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::AlbumListModel* recent READ recent CONSTANT)
    Q_PROPERTY(velmora::ui::AlbumListModel* feedProjects READ feedProjects CONSTANT)
    Q_PROPERTY(bool hasSessions READ hasSessions NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)

public:
    using QObject::QObject;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Upkeep* upkeep() const { return m_upkeep; }
    void setUpkeep(Upkeep* upkeep);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);

    AlbumListModel* recent() { return &m_recent; }
    AlbumListModel* feedProjects() { return &m_feedProjects; }
    bool hasSessions() const { return m_sessionCount > 0; }
    bool hasMore() const { return m_sessionCount > kRecentSessionLimit; }

    Q_INVOKABLE void open(const QString& id);
    // The tile's menu: open, keep shooting, the delivery page, tethered shots into it.
    Q_INVOKABLE QVariantList menu(const QString& id) const;
    Q_INVOKABLE void run(const QString& command, const QString& id);
    Q_INVOKABLE static velmora::ui::SessionBadges::Badge badge(bool folderMissing, bool activeProject,
                                                               bool cameraSessionOpen) {
        return sessionBadge(folderMissing, activeProject, cameraSessionOpen);
    }
    Q_INVOKABLE static bool opensCommunity(const QString& target) { return promoOpensCommunity(target.toStdString()); }
    // The edit card: the chosen photos go into a quick project and the editor opens on them; a
    // cancelled chooser takes the mark back so a later import is an ordinary one.
    Q_INVOKABLE void pickToEdit();
    // The live view pill: the camera remote.
    Q_INVOKABLE void openLiveView();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    void refresh();

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Upkeep> m_upkeep;
    HeldPart<Editing> m_editing;
    HeldPart<Projects> m_projects;
    HeldPart<Navigation> m_navigation;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<Importer> m_importer;

    AlbumListModel m_recent;
    AlbumListModel m_feedProjects;
    int m_sessionCount = 0;
};

}  // namespace velmora::ui
