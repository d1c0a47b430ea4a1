#pragma once

#include "kit/AlbumTally.h"
#include "kit/HeldPart.h"
#include "kit/NimbraUsageFacts.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumListRows.h"
#include "nimbra/AlbumSettingsSummaryModel.h"
#include "nimbra/WebOpenState.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

class AlbumEditState;

// The album manager over every cloud album of the account: the list with its chips and usage, the
// selected album (kept by the uploads, so it outlives the window) or the overview, the
// Delete key while on screen, and the removal of albums to the service's trash with an undo that
// also puts back what the projects held of them.
class NimbraManagerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The uploads keep the selected album and the projects' records of the albums; the catalog
    // names the live projects; the window's requests give the Delete key; the status line, the
    // questions and the trash's undo tell of the manager's actions.
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(velmora::ui::AlbumListRows* rows READ rows CONSTANT)
    // The top bar's web button for the selected album; none until the uploads are known.
    Q_PROPERTY(velmora::ui::WebOpenState* web READ web NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::AlbumFilterChips* chips READ chips CONSTANT)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(velmora::ui::NimbraUsageFacts usage READ usage NOTIFY albumsChanged)
    Q_PROPERTY(velmora::ui::AlbumTally tally READ tally NOTIFY albumsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY albumsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY albumsChanged)
    Q_PROPERTY(QString overviewHint READ overviewHint NOTIFY albumsChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectedChanged)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectedChanged)
    Q_PROPERTY(int selectedKind READ selectedKind NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedCount READ selectedCount NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedHearts READ selectedHearts NOTIFY selectedChanged)
    Q_PROPERTY(velmora::ui::AlbumSettingsSummaryModel* summary READ summary CONSTANT)
    Q_PROPERTY(QList<QUrl> dropped READ dropped)

public:
    enum class Style { Sheet, Screen, Tab };
    Q_ENUM(Style)
    static constexpr const char* kListOwner = "nimbra";

    explicit NimbraManagerState(QObject* parent = nullptr);
    ~NimbraManagerState() override;

    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Questions* questions() const { return m_questions; }
    void setQuestions(Questions* questions);
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* requests);
    // The client albums: ClientSelection::shared() unless a host gives another.
    void setSelection(ClientSelection* selection);
    // The client albums the manager and the album it shows use.
    ClientSelection& clientAlbums() const { return selection(); }

    Style style() const { return m_style; }
    void setStyle(Style style);
    AlbumListRows* rows() { return &m_rows; }
    AlbumFilterChips* chips() { return &m_chips; }
    int filter() const { return int(m_rows.filter()); }
    void setFilter(int filter);
    NimbraUsageFacts usage() const;
    AlbumTally tally() const;
    bool loading() const;
    // Empty while hidden (albums in this filter, or the first load running).
    QString emptyText() const;
    QString overviewHint() const;
    QString selectedId() const;
    bool hasSelected() const { return selectedAlbum() != nullptr; }
    QString selectedTitle() const;
    int selectedKind() const;
    QString selectedCount() const;
    QString selectedHearts() const;
    AlbumSettingsSummaryModel* summary() { return &m_summary; }
    const gallery::Remote* selectedAlbum() const;

    // On screen: takes the Delete key, reloads the list, then keeps a valid selection or picks the
    // first album with unseen picks, else the first album.
    Q_INVOKABLE void appear();
    // Off screen: gives the Delete key back if it is still ours; a reload under way selects nothing.
    Q_INVOKABLE void leave();
    // The reload button: the list only.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void select(const QString& id);
    // Back to the overview (the album shown went to the trash).
    Q_INVOKABLE void deselect();
    // The guest link (else the album's own link) to the clipboard, and a status line.
    Q_INVOKABLE void copyGuestLink(const QString& id);
    // Fills the settings sheet with the album; false when the album is not in the list.
    Q_INVOKABLE bool editAlbum(velmora::ui::AlbumEditState* sheet, const QString& id);
    // Keeps the local files among the URLs of a drop on the list, in order, for the wizard; false
    // when there is none.
    Q_INVOKABLE bool dropFiles(const QList<QUrl>& urls);
    Q_INVOKABLE void clearDropped() { m_dropped.clear(); }
    QList<QUrl> dropped() const { return m_dropped; }
    // Asks before the albums go to the service's trash; nothing for ids not in the list.
    Q_INVOKABLE void askDelete(const QStringList& ids);

    // The question and its explanation for these albums (the live projects named); empty for none.
    struct Question {
        std::string title;
        std::string message;
    };
    std::optional<Question> deleteQuestion(const std::vector<std::string>& ids) const;
    WebOpenState* web() const { return m_web.get(); }

Q_SIGNALS:
    void partsChanged();
    void styleChanged();
    void filterChanged();
    void albumsChanged();
    void selectedChanged();
    // A removal confirmed earlier has ended, with the albums it moved to the trash.
    void deleteFinished(int removed);
    // The selection step after an appearance ran.
    void appeared();

private:
    ClientSelection& selection() const;
    void watchSelection();
    // The Delete key of the window's list, asking to delete the selected album.
    void takeListKeys();
    void refreshAlbums();
    void refreshSelected();
    void chooseSelection();
    std::vector<std::string> targets(const std::vector<std::string>& ids) const;
    static QCoro::Task<> appearTask(QPointer<NimbraManagerState> self, std::uint64_t visit);
    static QCoro::Task<> reloadTask(QPointer<ClientSelection> selection);
    static QCoro::Task<> deleteTask(QPointer<NimbraManagerState> self, QPointer<Uploads> uploads,
                                    QPointer<TrashBin> trash, QPointer<ClientSelection> selection,
                                    std::vector<std::string> ids, std::vector<std::string> titles);
    static void finishRemoval(QPointer<NimbraManagerState> self, QPointer<Uploads> uploads, QPointer<TrashBin> trash,
                              QPointer<ClientSelection> albums, const std::vector<std::string>& ids,
                              const std::vector<std::string>& titles, const std::set<std::string>& removed);

    HeldPart<Uploads> m_uploads;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Navigation> m_navigation;
    HeldPart<Questions> m_questions;
    HeldPart<TrashBin> m_trashBin;
    HeldPart<MainWindowRequests> m_windowRequests;
    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_connections;
    Style m_style = Style::Sheet;
    AlbumListRows m_rows;
    AlbumFilterChips m_chips{m_rows};
    AlbumSettingsSummaryModel m_summary;
    QList<QUrl> m_dropped;
    std::uint64_t m_visit = 0;  // each appearance and each leave starts a new one
    bool m_onScreen = false;
    std::unique_ptr<WebOpenState> m_web;
};

}  // namespace velmora::ui
