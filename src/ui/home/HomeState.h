#pragma once

#include "community/CommunityStart.h"
#include "home/AlbumListModel.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Editing.h"
#include "library/HomeSort.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <set>
#include <vector>

namespace velmora {
struct Album;
}  // namespace velmora

namespace velmora::ui {

// The home screen's state and rules: the searched and sorted projects, the other albums, picking
// (clicks with Shift and Command, the anchor, pick mode), the cards' context menus, deleting what
// is picked, the Delete key and the sheets the screen opens. QML only draws what it says.
// Album ids cross to QML as upper-case UUID texts.
class HomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog of the projects, albums and trash; the browsing that orders and finds their
    // photos; where a click goes; what the menus make of a project; the camera's panels; the
    // trash bin and the question of a deletion; the projects gone from disk; the window's Delete
    // key; the edits the cards count.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    Q_PROPERTY(velmora::Upkeep* upkeep READ upkeep WRITE setUpkeep NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QStringList sortTitles READ sortTitles CONSTANT)
    Q_PROPERTY(QStringList projectIds READ projectIds NOTIFY listsChanged)
    Q_PROPERTY(QStringList albumIds READ albumIds NOTIFY listsChanged)
    // The cards of the shown projects and of the other albums, in the order of the lists above.
    Q_PROPERTY(velmora::ui::AlbumListModel* projectCards READ projectCards CONSTANT)
    Q_PROPERTY(velmora::ui::AlbumListModel* albumCards READ albumCards CONSTANT)
    Q_PROPERTY(bool showUnfiled READ showUnfiled NOTIFY listsChanged)
    Q_PROPERTY(int trashCount READ trashCount NOTIFY listsChanged)
    Q_PROPERTY(QString activeProjectId READ activeProjectId NOTIFY listsChanged)
    Q_PROPERTY(QString activeProjectName READ activeProjectName NOTIFY listsChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY pickedChanged)
    Q_PROPERTY(QString anchor READ anchor NOTIFY pickedChanged)
    Q_PROPERTY(bool picking READ picking NOTIFY pickedChanged)
    Q_PROPERTY(bool pickBarShown READ pickBarShown NOTIFY pickedChanged)
    Q_PROPERTY(bool newProject READ newProject WRITE setNewProject NOTIFY sheetsChanged)
    Q_PROPERTY(QString renamingId READ renamingId NOTIFY sheetsChanged)
    Q_PROPERTY(QString renamingName READ renamingName NOTIFY sheetsChanged)
    Q_PROPERTY(bool showTrash READ showTrash WRITE setShowTrash NOTIFY sheetsChanged)
    // The community sheet's opening while it is shown.
    Q_PROPERTY(velmora::ui::CommunityStart community READ community WRITE setCommunity NOTIFY sheetsChanged)
    Q_PROPERTY(QStringList launchArguments READ launchArguments WRITE setLaunchArguments NOTIFY launchArgumentsChanged)

public:
    static constexpr const char* kKeysOwner = "home";
    static constexpr const char* kNewProjectFlag = "--new-project";

    using QObject::QObject;
    ~HomeState() override;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin);
    Questions* questions() const { return m_questions; }
    void setQuestions(Questions* questions);
    Upkeep* upkeep() const { return m_upkeep; }
    void setUpkeep(Upkeep* upkeep);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* windowRequests);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);

    QString search() const { return m_search; }
    void setSearch(const QString& search);
    int sort() const { return int(m_sort); }
    void setSort(int sort);
    static QStringList sortTitles();

    QStringList projectIds() const { return m_projectIds; }
    QStringList albumIds() const { return m_albumIds; }
    AlbumListModel* projectCards() { return &m_projectCards; }
    AlbumListModel* albumCards() { return &m_albumCards; }
    bool showUnfiled() const { return m_showUnfiled; }
    int trashCount() const { return m_trashCount; }
    QString activeProjectId() const { return m_activeProjectId; }
    QString activeProjectName() const { return m_activeProjectName; }

    QStringList picked() const;
    QString anchor() const;
    bool picking() const { return m_picking; }
    bool pickBarShown() const { return m_picking || m_picked.size() >= 2; }

    bool newProject() const { return m_newProject; }
    void setNewProject(bool shown);
    QString renamingId() const { return m_renamingId; }
    QString renamingName() const { return m_renamingName; }
    bool showTrash() const { return m_showTrash; }
    void setShowTrash(bool shown);
    CommunityStart community() const { return m_community; }
    void setCommunity(const CommunityStart& start);
    Q_INVOKABLE void browseCommunity() { setCommunity(CommunityStart::browse()); }
    Q_INVOKABLE void closeCommunity() { setCommunity({}); }

    // The process's arguments unless a test set its own.
    QStringList launchArguments() const;
    void setLaunchArguments(const QStringList& arguments);

    // The screen is shown: takes the Delete key and honours the "--new-project" launch flag.
    Q_INVOKABLE void shown();

    // A single click on a project card or an album card, with the modifiers held.
    Q_INVOKABLE void click(const QString& id, bool shift, bool command);
    Q_INVOKABLE void clickAlbum(const QString& id, bool shift, bool command);
    // "Chọn" / "Xong": pick mode on or off, the picks emptied either way.
    Q_INVOKABLE void togglePicking();
    Q_INVOKABLE void clearPicked();
    // Trashes the projects and albums among the ids, asking once.
    Q_INVOKABLE void deletePicked(const QStringList& ids);

    // Context menus as sections of entries: {title, icon, role, enabled, command, id, ids};
    // `run` performs an entry's command.
    Q_INVOKABLE QVariantList menu(const QString& id) const;
    Q_INVOKABLE QVariantList albumMenu(const QString& id) const;
    Q_INVOKABLE QVariantList groupMenu() const;
    Q_INVOKABLE void run(const QString& command, const QString& id, const QStringList& ids);

    Q_INVOKABLE void startRenaming(const QString& id);
    Q_INVOKABLE void endRenaming();
    // An announcement asks for an in-app screen: "community…" opens the community sheet.
    Q_INVOKABLE void openTarget(const QString& target);
    // The camera chip: the session panel on its camera tab for the active project, if any.
    Q_INVOKABLE void openCameraPanel();
    Q_INVOKABLE void openLiveView();
    // A card's Nimbra badge: the album manager on that album.
    Q_INVOKABLE void openNimbra(const QString& gallery);

Q_SIGNALS:
    void partsChanged();
    void searchChanged();
    void sortChanged();
    void listsChanged();
    void pickedChanged();
    void sheetsChanged();
    void launchArgumentsChanged();

private:
    // The catalog and the browsing, which the lists and the menus read, are given.
    bool ready() const { return m_catalog && m_browsing; }
    // Lets go of the window's Delete key when this screen holds it.
    void releaseListKeys();
    void refresh();
    void keepPicksValid();
    std::vector<Album> shownProjects() const;
    void setPicked(std::set<Uuid> picked, std::optional<Uuid> anchor);
    void togglePick(const Uuid& id);
    void confirmDeletion(const std::set<Uuid>& projects, const std::vector<Uuid>& albums, const QStringList& ids);

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Navigation> m_navigation;
    HeldPart<Projects> m_projects;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<TrashBin> m_trashBin;
    HeldPart<Questions> m_questions;
    HeldPart<Upkeep> m_upkeep;
    HeldPart<MainWindowRequests> m_windowRequests;
    HeldPart<Editing> m_editing;
    QString m_search;
    HomeSort m_sort = storedHomeSort();
    QStringList m_projectIds;
    QStringList m_albumIds;
    AlbumListModel m_projectCards{this};
    AlbumListModel m_albumCards{this};
    bool m_showUnfiled = false;
    int m_trashCount = 0;
    QString m_activeProjectId;
    QString m_activeProjectName;
    std::set<Uuid> m_picked;
    std::optional<Uuid> m_anchor;
    bool m_picking = false;
    bool m_newProject = false;
    QString m_renamingId;
    QString m_renamingName;
    bool m_showTrash = false;
    CommunityStart m_community;
    std::optional<QStringList> m_launchArguments;
};

}  // namespace velmora::ui
