#pragma once

#include "delivery/GalleryRecords.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumAddState.h"
#include "nimbra/AlbumConflictRows.h"
#include "nimbra/AlbumPhotoRows.h"
#include "nimbra/AlbumSettingsSummaryModel.h"
#include "nimbra/AlbumZipState.h"
#include "nimbra/GuestRequestRows.h"
#include "nimbra/PersonalLinkRows.h"
#include "nimbra/PersonalLinkSheetState.h"
#include "nimbra/PhotoViewerState.h"
#include "nimbra/TimeLeft.h"
#include "nimbra/WebOpenState.h"
#include "nimbra/Webcam.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
class LiveShare;
class Studio;
struct Album;
}  // namespace velmora

namespace velmora::ui {

class ConflictCompareState;
class NimbraManagerState;
class OriginalsCopyState;

// What the album detail asks of the upload engine; by default the uploads' LiveShare.
class DetailUploads {
public:
    virtual ~DetailUploads() = default;
    virtual int pending(const std::string& gallery) = 0;
    virtual std::int64_t sent(const std::string& gallery) = 0;
    // Done and total of the watermarked previews being made; none while none are.
    virtual std::optional<std::pair<int, int>> previews(const std::string& gallery) = 0;
    virtual void makePreviews(const std::string& gallery) = 0;  // forced
};

// The album detail's clock: monotonic seconds for its gates and waits, and the date for the time
// left. Tests move their own.
class DetailClock {
public:
    virtual ~DetailClock() = default;
    virtual double now() = 0;
    virtual QDateTime date() = 0;
    // Calls `wake` on the main thread after `seconds`.
    virtual void after(double seconds, std::function<void()> wake) = 0;
};

// One cloud album's screen: its photos with the clients' hearts and the cover, the three tabs and
// their counts, the header's figures and links, selection with cover and removal, the album's
// deletion and its QR card files. Loads are numbered and only the newest writes its results, so
// an older load that answers last never takes back newer uploads.
class AlbumDetailState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("nimbra/NimbraManagerState.h")
    Q_MOC_INCLUDE("export/OriginalsCopyState.h")
    Q_MOC_INCLUDE("nimbra/ConflictCompareState.h")
    QML_ELEMENT
    // The uploads and their engine send the album and keep what the projects hold of it; the
    // catalog holds those projects; the status line, the questions and the trash's undo tell of
    // the screen's actions; browsing, exports and the importer serve the originals copy.
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(QString albumId READ albumId WRITE setAlbumId NOTIFY albumChanged)
    // The album manager whose client albums this screen uses (tests give theirs).
    Q_PROPERTY(velmora::ui::NimbraManagerState* host WRITE setHost)
    Q_PROPERTY(velmora::ui::AlbumPhotoRows* rows READ rows CONSTANT)
    Q_PROPERTY(velmora::ui::AlbumSettingsSummaryModel* summary READ summary CONSTANT)
    Q_PROPERTY(bool found READ found NOTIFY albumChanged)
    Q_PROPERTY(bool live READ live NOTIFY albumChanged)
    Q_PROPERTY(QString title READ title NOTIFY albumChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY albumChanged)
    Q_PROPERTY(int kind READ kind NOTIFY albumChanged)
    Q_PROPERTY(QString shownLink READ shownLink NOTIFY albumChanged)
    Q_PROPERTY(QString albumLink READ albumLink NOTIFY albumChanged)
    Q_PROPERTY(QString guestLink READ guestLink NOTIFY albumChanged)
    Q_PROPERTY(QString thumb READ thumb NOTIFY albumChanged)
    Q_PROPERTY(bool submitted READ submitted NOTIFY albumChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY albumChanged)
    Q_PROPERTY(QString heartsText READ heartsText NOTIFY albumChanged)
    Q_PROPERTY(QString bytesText READ bytesText NOTIFY albumChanged)
    Q_PROPERTY(bool hasTimeLeft READ hasTimeLeft NOTIFY albumChanged)
    Q_PROPERTY(QString timeLeftCount READ timeLeftCount NOTIFY albumChanged)
    Q_PROPERTY(QString timeLeftLabel READ timeLeftLabel NOTIFY albumChanged)
    Q_PROPERTY(bool timeLeftUrgent READ timeLeftUrgent NOTIFY albumChanged)
    Q_PROPERTY(QString uploadingText READ uploadingText NOTIFY uploadsChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY uploadsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasPhotos READ hasPhotos NOTIFY changed)
    Q_PROPERTY(Tab shownTab READ shownTab NOTIFY changed)
    Q_PROPERTY(QString photosTabCount READ photosTabCount NOTIFY changed)
    Q_PROPERTY(QString linksTabCount READ linksTabCount NOTIFY changed)
    Q_PROPERTY(QString requestsTabCount READ requestsTabCount NOTIFY changed)
    Q_PROPERTY(bool requestsTabShown READ requestsTabShown NOTIFY changed)
    Q_PROPERTY(bool requestsTabHot READ requestsTabHot NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY changed)
    Q_PROPERTY(bool onlyHearts READ onlyHearts WRITE setOnlyHearts NOTIFY changed)
    Q_PROPERTY(QString gridTitle READ gridTitle NOTIFY changed)
    Q_PROPERTY(bool heartsFilterShown READ heartsFilterShown NOTIFY changed)
    Q_PROPERTY(QString allOptionText READ allOptionText NOTIFY changed)
    Q_PROPERTY(QString heartsOptionText READ heartsOptionText NOTIFY changed)
    Q_PROPERTY(QString selectAllText READ selectAllText NOTIFY changed)
    Q_PROPERTY(QString doneText READ doneText NOTIFY changed)
    Q_PROPERTY(bool coverEnabled READ coverEnabled NOTIFY changed)
    Q_PROPERTY(QString removeText READ removeText NOTIFY changed)
    Q_PROPERTY(QString removeTileText READ removeTileText NOTIFY changed)
    Q_PROPERTY(bool removeEnabled READ removeEnabled NOTIFY changed)
    Q_PROPERTY(bool rawRowShown READ rawRowShown NOTIFY changed)
    Q_PROPERTY(QString rawButtonText READ rawButtonText NOTIFY changed)
    Q_PROPERTY(QString copyResultText READ copyResultText NOTIFY copyChanged)
    Q_PROPERTY(bool canEditCopied READ canEditCopied NOTIFY copyChanged)
    Q_PROPERTY(QString copied READ copied NOTIFY changed)
    Q_PROPERTY(velmora::ui::GuestRequestRows* requestRows READ requestRows CONSTANT)
    Q_PROPERTY(velmora::ui::PersonalLinkRows* linkRows READ linkRows CONSTANT)
    Q_PROPERTY(velmora::ui::PersonalLinkSheetState* shareSheet READ shareSheet NOTIFY shareSheetChanged)
    Q_PROPERTY(bool requestsOn READ requestsOn NOTIFY albumChanged)
    Q_PROPERTY(QString newRequestsText READ newRequestsText NOTIFY changed)
    Q_PROPERTY(bool printing READ printing NOTIFY changed)
    Q_PROPERTY(QString linksTitle READ linksTitle NOTIFY changed)
    Q_PROPERTY(PickMode pickMode READ pickMode NOTIFY changed)
    Q_PROPERTY(QString saveText READ saveText NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
    Q_PROPERTY(bool faceBusy READ faceBusy NOTIFY changed)
    Q_PROPERTY(bool faceOffered READ faceOffered NOTIFY changed)
    Q_PROPERTY(QString faceText READ faceText NOTIFY changed)
    Q_PROPERTY(QString faceShortText READ faceShortText NOTIFY changed)
    // Adding photos and the picks that wait on a name clash; none until the uploads are known.
    Q_PROPERTY(velmora::ui::AlbumAddState* adder READ adder NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::AlbumConflictRows* conflicts READ conflicts NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::AlbumZipState* zip READ zip NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::WebOpenState* web READ web NOTIFY partsChanged)
    // The webcam sheet of selection by face while it is open; none otherwise.
    Q_PROPERTY(velmora::ui::Webcam* webcam READ webcam NOTIFY webcamChanged)
    // The photo viewer while a photo is open large; none otherwise.
    Q_PROPERTY(velmora::ui::PhotoViewerState* viewer READ viewer NOTIFY viewerChanged)

public:
    enum class Tab { Photos, Links, Requests };
    Q_ENUM(Tab)
    // What the selection is for: the first that holds of a request's list, a link's photos, a new
    // link, and plain picking.
    enum class PickMode { Plain, NewLink, LinkEditing, RequestEditing };
    Q_ENUM(PickMode)
    static constexpr double kPollSeconds = 8;
    static constexpr double kReloadGap = 4.0;  // seconds between reloads while uploads are queued

    struct Dependencies {
        ClientSelection* selection = nullptr;       // null: ClientSelection::shared()
        Studio* studio = nullptr;                   // null: Studio::shared()
        DetailUploads* uploads = nullptr;           // null: the uploads' LiveShare
        DetailClock* clock = nullptr;               // null: the monotonic clock and Qt timers
        std::function<void(const QUrl&)> openFile;  // null: the desktop's default application
        // Prints a request's photos under the job title; null: one page each on the system's printer.
        std::function<void(std::vector<QByteArray>, QString)> print;
        std::function<void(const QString&)> openLink;  // null: LinkActions
        // The open panel of "Thêm ảnh"; null: the uploads'.
        std::function<void(std::string, std::function<void(AlbumAddState::Picked)>)> pickPhotos;
        // The camera of the webcam sheet, and whether there is one; null: the system's default.
        std::function<std::unique_ptr<CameraCapture>()> camera;
        std::function<bool()> hasCamera;
        // Shows a saved file in the file manager; null: the exports' folder reveal.
        std::function<void(const std::filesystem::path&)> reveal;
    };

    explicit AlbumDetailState(QObject* parent = nullptr);
    ~AlbumDetailState() override;

    // Before the first appearance.
    void setDependencies(Dependencies dependencies);
    void setHost(NimbraManagerState* host);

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
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);

    QString albumId() const { return QString::fromStdString(m_id); }
    void setAlbumId(const QString& id);
    AlbumPhotoRows* rows() { return &m_rows; }
    AlbumSettingsSummaryModel* summary() { return &m_summary; }

    bool found() const { return m_album.has_value(); }
    bool live() const { return m_album && m_album->live.value_or(false); }
    QString title() const;
    QString cardTitle() const;
    int kind() const;
    QString shownLink() const;
    QString albumLink() const;
    QString guestLink() const;
    QString thumb() const;
    bool submitted() const { return m_album && m_album->submittedAt.has_value(); }
    QString countText() const;
    QString heartsText() const;
    QString bytesText() const;
    std::optional<TimeLeft> timeLeft() const;
    bool hasTimeLeft() const { return timeLeft().has_value(); }
    QString timeLeftCount() const;
    QString timeLeftLabel() const;
    bool timeLeftUrgent() const;
    QString uploadingText() const;
    QString previewText() const;

    bool loading() const { return m_loading; }
    bool hasPhotos() const { return !m_photos.empty(); }
    const std::vector<gallery::AlbumPhoto>& photos() const { return m_photos; }
    const std::set<std::int64_t>& hearts() const { return m_hearts; }
    const std::vector<gallery::Share>& shares() const { return m_shares; }
    const std::vector<gallery::GuestRequest>& requests() const { return m_requests; }
    const std::set<std::int64_t>& picked() const { return m_picked; }
    // This visit's cover, else the album's, else the first photo's index.
    std::optional<std::int64_t> coverIndex() const;

    // The tabs: shown only for a live album; the requests tab while requests are on or listed.
    Tab shownTab() const;
    bool requestsTabShown() const;
    int tabCount(Tab tab) const;
    bool tabHot(Tab tab) const;
    // "Ảnh 12", "Link riêng 2", "Yêu cầu 2": the title and count a tab button shows.
    Q_INVOKABLE QString tabText(velmora::ui::AlbumDetailState::Tab tab) const;
    QString photosTabCount() const { return QString::number(tabCount(Tab::Photos)); }
    QString linksTabCount() const { return QString::number(tabCount(Tab::Links)); }
    QString requestsTabCount() const { return QString::number(tabCount(Tab::Requests)); }
    bool requestsTabHot() const { return tabHot(Tab::Requests); }
    Q_INVOKABLE void pressTab(velmora::ui::AlbumDetailState::Tab tab);

    bool picking() const { return m_picking; }
    int pickedCount() const { return int(m_picked.size()); }
    bool onlyHearts() const { return m_onlyHearts; }
    void setOnlyHearts(bool on);
    QString gridTitle() const;
    bool heartsFilterShown() const { return !m_hearts.empty(); }
    QString allOptionText() const;
    QString heartsOptionText() const;
    QString selectAllText() const;
    QString doneText() const;
    bool coverEnabled() const { return m_picked.size() == 1; }
    QString removeText() const;
    QString removeTileText() const;
    bool removeEnabled() const { return !m_picked.empty() && !m_removing; }
    bool rawRowShown() const { return !m_hearts.empty(); }
    QString rawButtonText() const;
    QString copyResultText() const;
    bool canEditCopied() const;
    QString copied() const { return QString::fromStdString(m_copied.value_or("")); }

    // On screen: the first load, the request poll of a live album, a pending originals copy.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void leave();
    // Photos and hearts, for a live album its links and requests, then the seen mark and studio.
    Q_INVOKABLE void load();
    // A change of the engine's sent count: a reload unless uploads are queued and the last one is
    // no more than four seconds old.
    void uploadsProgressed();
    // One round of the request poll: a notice names the guests of requests not seen before.
    void pollRequests();

    Q_INVOKABLE void startPicking();
    Q_INVOKABLE void toggle(int photo);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void done();
    Q_INVOKABLE void coverFromPicked();
    Q_INVOKABLE void removePicked();
    Q_INVOKABLE void setCover(int photo);
    Q_INVOKABLE bool canMakeCover(int photo) const;
    Q_INVOKABLE void askRemove(const QList<int>& photos);
    Q_INVOKABLE void askDelete();
    // The guest page at the photo: the album's link, "#" and its place among the photos plus one.
    Q_INVOKABLE QString guestPageAt(int photo) const;
    Q_INVOKABLE void openGuestPage(int photo);
    Q_INVOKABLE void openPage();
    Q_INVOKABLE void copyLink(const QString& link, const QString& symbol);

    // "QR - <title>.png" with every "/" made "-".
    Q_INVOKABLE QString qrFileName(bool pdf) const;
    Q_INVOKABLE QUrl downloadsFolder() const;
    // The file the save panel proposes: the card's name in the downloads folder.
    Q_INVOKABLE QUrl proposedQRFile(bool pdf) const;
    // Writes the card (PNG at 4x, or a one-page PDF the card's size) and opens it; a file that
    // cannot be written says so in the status line. False then.
    Q_INVOKABLE bool saveQR(const QUrl& file, bool pdf);

    Q_INVOKABLE void setUpCopy(velmora::ui::OriginalsCopyState* copy);
    Q_INVOKABLE void editCopied();
    Q_INVOKABLE void openCopiedFolder();

    // Guest requests.
    GuestRequestRows* requestRows() { return &m_requestRows; }
    bool requestsOn() const { return m_album && m_album->requests.value_or(false); }
    QString newRequestsText() const;
    bool printing() const { return m_printing.has_value(); }
    Q_INVOKABLE void acceptRequest(const QString& request);
    Q_INVOKABLE void askDeclineRequest(const QString& request);
    Q_INVOKABLE void declineRequest(const QString& request);
    Q_INVOKABLE void showRequestLink(const QString& request);
    Q_INVOKABLE void printRequest(const QString& request);
    // `list` "p" edits the print list, anything else the hearted one.
    Q_INVOKABLE void editRequestPhotos(const QString& request, const QString& list);
    // Inserts or replaces one request, keeping its place.
    void putRequest(const gallery::GuestRequest& request);
    // The print job's title: the card title and the guest's name.
    QString printTitle(const gallery::GuestRequest& request) const;

    // Private links.
    PersonalLinkRows* linkRows() { return &m_linkRows; }
    QString linksTitle() const;
    Q_INVOKABLE void newShare();
    Q_INVOKABLE void openShare(const QString& share);
    Q_INVOKABLE void editSharePhotos(const QString& share);
    Q_INVOKABLE void copyShareLink(const QString& share);
    Q_INVOKABLE void askDeleteShare(const QString& share);
    Q_INVOKABLE void deleteShare(const QString& share);
    PersonalLinkSheetState* shareSheet() const { return m_shareSheet; }
    Q_INVOKABLE void closeShareSheet();
    // The sheet told of a link it made or renamed.
    void shareSaved(const gallery::Share& share, bool madeNew);

    // The selection's own actions.
    PickMode pickMode() const;
    QString saveText() const;
    bool saveEnabled() const;
    // "Lưu N ảnh": the picks as the edited request's list or link's photos, sorted.
    Q_INVOKABLE void savePicked();
    // "Tạo link riêng": the link sheet over the picks, sorted; selection stays under it.
    Q_INVOKABLE void shareFromPicked();
    const std::optional<gallery::Share>& editingShare() const { return m_editingShare; }

    // Selection by face: the photos that show the face of a chosen photo join the selection.
    bool faceBusy() const { return m_faceBusy; }
    bool faceOffered() const;
    QString faceText() const;
    QString faceShortText() const;
    // Asks the view for the face source dialog.
    Q_INVOKABLE void pickByFace();
    // The file chosen in the dialog, read as stored off the main thread (at most 50 MB).
    Q_INVOKABLE void selectFaceFile(const QUrl& file);
    void selectByFace(const QByteArray& face);
    // Asked each time the face source dialog opens.
    Q_INVOKABLE bool cameraOffered() const;
    Webcam* webcam() const { return m_webcam.get(); }
    // A fresh camera for each opening of the sheet; its photo goes to selection by face.
    Q_INVOKABLE void openWebcam();
    Q_INVOKABLE void closeWebcam();
    bool editingRequest() const { return m_editingRequest.has_value(); }

    AlbumAddState* adder() const { return m_adder.get(); }
    AlbumConflictRows* conflicts() const { return m_conflicts.get(); }
    AlbumZipState* zip() const { return m_zip.get(); }
    WebOpenState* web() const { return m_web.get(); }
    // The compare sheet over this album's clashes, with the photos as loaded.
    Q_INVOKABLE void compareConflicts(velmora::ui::ConflictCompareState* compare);

    // "Xem lớn" and a click outside selection: the viewer over the grid's photos at this one.
    PhotoViewerState* viewer() const { return m_viewer.get(); }
    Q_INVOKABLE void view(int photo);
    Q_INVOKABLE void closeViewer();
    // The cover set on the service; true when it took it.
    QCoro::Task<bool> setCoverNow(std::int64_t photo);

    // The remove question's title and explanation for n photos of which h are hearted.
    static std::pair<std::string, std::string> removeQuestion(std::size_t n, std::size_t h);
    // The delete question's title and explanation.
    std::pair<std::string, std::string> deleteQuestion() const;
    const Album* liveProject() const;
    const Album* project() const;

Q_SIGNALS:
    void albumChanged();
    void changed();
    void uploadsChanged();
    void copyChanged();
    // The originals copy sheet should open (the row's button or a pending request).
    void rawCopyRequested();
    // The album went to the trash; the creator closes the screen.
    void deleted();
    // A load ended (the newest one).
    void loaded();
    void shareSheetChanged();
    void faceSourceRequested();
    void partsChanged();
    void viewerChanged();
    void webcamChanged();

private:
    ClientSelection& selection() const;
    Studio& studio() const;
    DetailUploads& sending();  // what the engine has sent and has still to send
    DetailClock& clock();
    void watchSelection();
    // The adding, clash, zip and web parts over the uploads and client albums in use; `fresh`
    // makes new ones even when those did not change (another album).
    void makeParts(bool fresh = false);
    void refreshAlbum();
    void showRows();
    void takePendingRawCopy();
    void setPicking(bool on);
    void showLists();
    void startPickingFor(std::optional<gallery::Share> share);
    void openShareSheet(std::vector<std::int64_t> photos, std::optional<gallery::Share> share);
    const gallery::GuestRequest* findRequest(const QString& id) const;
    const gallery::Share* findShare(const QString& id) const;
    static QCoro::Task<> acceptTask(QPointer<AlbumDetailState> self, std::string request);
    static QCoro::Task<> declineTask(QPointer<AlbumDetailState> self, std::string request);
    static QCoro::Task<> printTask(QPointer<AlbumDetailState> self, gallery::GuestRequest request);
    static QCoro::Task<> saveRequestTask(QPointer<AlbumDetailState> self, gallery::GuestRequest request,
                                         std::string list);
    static QCoro::Task<> saveShareTask(QPointer<AlbumDetailState> self, gallery::Share share);
    static QCoro::Task<> faceFileTask(QPointer<AlbumDetailState> self, QString path);
    static QCoro::Task<> faceTask(QPointer<AlbumDetailState> self, QByteArray face);
    static QCoro::Task<> deleteShareTask(QPointer<AlbumDetailState> self, gallery::Share share);
    void schedulePoll(std::uint64_t visit);
    void remove(std::vector<std::int64_t> photos);
    static QCoro::Task<> loadTask(QPointer<AlbumDetailState> self, std::uint64_t number);
    static QCoro::Task<> reloadTask(QPointer<AlbumDetailState> self);
    static QCoro::Task<> pollTask(QPointer<AlbumDetailState> self, std::uint64_t visit);
    static QCoro::Task<bool> coverTask(QPointer<AlbumDetailState> self, std::int64_t photo);
    // Asks before removing; `first` runs once confirmed, before the removal starts.
    void askRemoveThen(const QList<int>& photos, std::function<void()> first);
    static QCoro::Task<> removeTask(QPointer<AlbumDetailState> self, std::vector<std::int64_t> photos);
    static QCoro::Task<> undoRemoveTask(QPointer<AlbumDetailState> self, QPointer<ClientSelection> albums,
                                        std::vector<std::int64_t> photos, std::string gallery);
    static QCoro::Task<> deleteTask(QPointer<AlbumDetailState> self, QPointer<Uploads> uploads,
                                    QPointer<TrashBin> trash, QPointer<ClientSelection> albums, std::string gallery,
                                    std::string name);

    Dependencies m_deps;
    HeldPart<Uploads> m_uploads;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Navigation> m_navigation;
    HeldPart<Questions> m_questions;
    HeldPart<TrashBin> m_trashBin;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Exports> m_exports;
    HeldPart<Importer> m_importer;
    std::unique_ptr<DetailUploads> m_ownUploads;
    std::unique_ptr<DetailClock> m_ownClock;
    std::vector<QMetaObject::Connection> m_connections;
    AlbumPhotoRows m_rows;
    AlbumSettingsSummaryModel m_summary;
    GuestRequestRows m_requestRows;
    PersonalLinkRows m_linkRows;
    QPointer<PersonalLinkSheetState> m_shareSheet;
    QPointer<PersonalLinkSheetState> m_closedSheet;
    std::optional<gallery::Share> m_editingShare;
    std::optional<std::pair<gallery::GuestRequest, std::string>> m_editingRequest;
    bool m_savingShare = false;
    bool m_faceBusy = false;
    std::optional<std::string> m_printing;
    std::pair<Uploads*, ClientSelection*> m_partsFor{nullptr, nullptr};
    std::unique_ptr<AlbumAddState> m_adder;
    std::unique_ptr<AlbumConflictRows> m_conflicts;
    std::unique_ptr<PhotoViewerState> m_viewer;
    std::unique_ptr<AlbumZipState> m_zip;
    std::unique_ptr<WebOpenState> m_web;
    std::unique_ptr<Webcam> m_webcam;

    std::string m_id;
    std::optional<gallery::Remote> m_album;  // the list's record, kept when the album leaves it
    std::vector<gallery::AlbumPhoto> m_photos;
    std::set<std::int64_t> m_hearts;
    std::vector<gallery::Share> m_shares;
    std::vector<gallery::GuestRequest> m_requests;
    bool m_loading = true;
    double m_lastReload = -1e300;  // the distant past
    std::int64_t m_lastSent = -1;
    std::optional<std::string> m_copied;
    bool m_onlyHearts = false;
    bool m_picking = false;
    bool m_pickingNewShare = false;
    std::optional<std::int64_t> m_cover;
    std::set<std::int64_t> m_picked;
    bool m_removing = false;
    Tab m_tab = Tab::Photos;
    std::uint64_t m_loads = 0;  // the number of the newest load
    std::uint64_t m_visit = 0;  // each appearance and each leave starts a new one
    bool m_onScreen = false;
};

}  // namespace velmora::ui
