#pragma once

#include "delivery/LiveAlbumRequest.h"
#include "delivery/LiveGallery.h"
#include "library/Album.h"
#include "library/AlbumLink.h"
#include "library/Desktop.h"
#include "library/ExportUploads.h"
#include "library/UploadRun.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace velmora {

class BrowsingState;
class ClientSelection;
class CloudAlbumUploads;
class Exports;
class GoogleDrive;
class ImportSettingsStore;
class LiveShare;
class MainLoop;
class Navigation;
class PhotoCatalog;
class SelectionState;
class PhotoItem;
struct StaleProbe;
using PhotoRef = std::shared_ptr<PhotoItem>;

// What the library delivers beyond its files: the live and delivered cloud albums of its projects,
// the cloud albums made from picked files, the copies that fell behind their photo's edits and the
// runs that send them again, and taking photos off the albums when they leave. Main thread only.
class Uploads : public QObject, public ExportUploads {
    Q_OBJECT

public:
    struct Options {
        // The upload engine of the cloud albums; none: LiveShare::shared(). Outlives the library.
        LiveShare* liveShare = nullptr;
        // The client albums that take photos off the service; none: ClientSelection::shared().
        ClientSelection* clientSelection = nullptr;
        // After an edit made outside the editor, how long to wait for more before rechecking (and
        // perhaps resending) the edited photos.
        std::chrono::milliseconds refreshWindow{4000};
    };

    // The parts it works with, all of which outlive it.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        SelectionState& selection;
        Navigation& navigation;
        ImportSettingsStore& importSettings;
        MainLoop& loop;
        // Asked at quit: a recheck stops at its next photo.
        std::stop_token stop;
        // The library's slot, which tests fill with their own: it chooses a new album's files.
        const std::shared_ptr<Desktop>& desktop;
    };
    Uploads(Parts parts, Options options);
    ~Uploads() override;

    // The export queue that renders the photos sent again. It hands its files to the uploads and
    // so is made after them; set once, before anything is sent.
    void setExports(Exports& exports);

    // The Google delivery the hand-off queues files with; none: Google counts as not connected.
    void setGoogleDrive(GoogleDrive* google) { m_google = google; }
    GoogleDrive* googleDrive() const override { return m_google; }

    // The cloud album the Nimbra screen opened on; none for its overview.
    const std::optional<std::string>& nimbraSelected() const { return m_nimbraSelected; }
    void setNimbraSelected(std::optional<std::string> album);
    // An album whose client-picked originals the album screens should copy once it opens; they
    // clear it when they take it up.
    const std::optional<std::string>& pendingRawCopy() const { return m_pendingRawCopy; }
    void setPendingRawCopy(std::optional<std::string> album);

    // Album links --------------------------------------------------------------------------------
    // Opens a linked album in the album manager once a session token is there: checked now, then
    // every `kLinkCheck` on the library's loop for at most `kLinkChecks` checks, after which the
    // link is dropped without a word. One wait per album id (a later link of it only changes the
    // step); the waits end with the library.
    static constexpr std::chrono::milliseconds kLinkCheck{500};
    static constexpr int kLinkChecks = 1200;  // ten minutes
    void openAlbumLink(const AlbumLink& link);
    // The album ids whose links wait for a token.
    std::vector<std::string> waitingLinks() const;

    // Delivered copies edited since and their re-sending ------------------------------------------
    // Uploaded photos whose copy is out of date; photos being sent again. Not saved.
    const std::set<Uuid>& staleUploads() const { return m_staleUploads; }
    void setStaleUploads(std::set<Uuid> ids);
    const std::set<Uuid>& refreshingUploads() const { return m_refreshingUploads; }
    void setRefreshingUploads(std::set<Uuid> ids);
    // The stale photos the project's automatic update may send once the edit view is left.
    const std::set<Uuid>& staleAuto() const { return m_staleAuto; }
    // Judges the photos again by their current edits against the copies they went to.
    void recheckStaleUploads(const std::vector<Uuid>& ids);
    // The current re-upload run; it stays after it is over until the next takes its place or the
    // user closes it (none).
    const std::optional<UploadRun>& uploadRun() const { return m_uploadRun; }
    void setUploadRun(std::optional<UploadRun> run);
    // The photo's state in the browsed project's cloud copies; none unless a project that
    // delivers to the cloud is browsed.
    std::optional<CloudState> cloudState(const PhotoItem& photo) const;
    // The album's stale photos in its order, without those being sent again.
    std::vector<Uuid> staleUploads(const Album* album) const;
    // Sends the album's stale photos again through a re-upload run and says so.
    void updateStaleUploads(const Album* album);
    // Starts or extends a run with the photos whose copies are out of date; the others are
    // only rechecked.
    void refreshUploads(const std::vector<Uuid>& ids);
    RefreshStage refreshStage(const Uuid& id) const;
    // The stages of the run's photos in its order, worked out in one pass; empty without a run.
    std::vector<RefreshStage> refreshStages() const;
    // No run, or every photo of it done, failed or stopped.
    bool uploadRunOver() const;
    // "Đang cập nhật lên cloud · done/all" while a run is not over; none otherwise.
    std::optional<std::string> uploadRunSummary() const;
    // Cancels the run's export jobs: waiting photos are skipped, those in flight finish.
    void stopUploadRun();
    // The project that delivers the photo: the first holding it with a cloud album or automatic
    // Drive upload, else the first holding it.
    const Album* uploadProject(const Uuid& photo) const;
    // Whether the photo went up to a cloud album of the project, or to its Drive. With `edited`, a
    // photo found in an album only by its name is marked there as rendered from unknown settings.
    bool wentUp(const Uuid& photo, const Album& project, bool edited = false) const;
    // Sends the project's stale photos again on its own from now on (true), or only when asked.
    void setAutoRefreshUploads(bool on, const Uuid& project);

    // The live album of a project ------------------------------------------------------------------
    LiveShare& liveShare() const override;
    // Creates the project's live album and sends the project's photos to it; a failure is told
    // in the status line.
    void startLive(const Uuid& project, const LiveAlbumRequest& request);
    // startLive, for a caller that waits for the album.
    QCoro::Task<> createLive(const Uuid& project, const LiveAlbumRequest& request);
    // Switches live delivery; switching on sends what the album is missing.
    void setLive(bool on, const Uuid& project);
    // Unedited photos go as they are at once; edited ones after one silent export.
    void shareLive(const std::vector<PhotoRef>& photos, const LiveGallery& gallery);
    // One photo for the gallery: true when it waits for its export.
    bool routeLive(const PhotoRef& photo, const LiveGallery& gallery);
    // At start: each project's photos that its live album (when on) neither holds nor has queued,
    // those of an app that ended between its catalog and its queue, go now.
    void resumeLiveAlbums();
    // The project's cloud albums that are set, live first.
    static std::vector<LiveGallery> cloudAlbums(const Album& project);

    // Exported files handed over by the export queue -----------------------------------------------
    // A file written while its job goes on: to the live albums waiting for it, and with `toNimbra`
    // to the project's first cloud album; true when it was queued for that album.
    bool sendExportedNow(const PhotoRef& photo, const std::filesystem::path& file, bool toNimbra) override;
    // A finished job's files (none where nothing was written) to the albums waiting for them.
    void sendExportedLive(const std::vector<PhotoRef>& photos,
                          const std::vector<std::optional<std::filesystem::path>>& files) override;
    // The photos of a finished job are no longer being sent again; stale ones are rechecked.
    void uploadsRefreshed(const std::vector<PhotoRef>& photos) override;
    // A job changed: the watchers of the run hear of it when the job is one of the run's.
    void exportJobChanged(const ExportJob& job) override;
    // Where a photo whose file is written stands, judged by the copies it went to.
    RefreshStage stageAfterExport(const Uuid& id) const;

    // Cloud albums beside the projects' own --------------------------------------------------------
    // Albums from picked files and the name clashes they left, kept across restarts.
    CloudAlbumUploads& cloudUploads();
    // The chooser for a new album's photos, videos and folders; `done` gets none when the user
    // cancelled or chose nothing. Returns at once.
    void chooseAlbumFiles(const std::string& prompt, std::function<void(Desktop::Chosen)> done);
    // What forgetLive dropped of one gallery besides its clashes: the projects' live and delivery
    // records and the upload engine's albums of exported folders.
    struct ForgottenLive {
        std::string gallery;
        std::vector<std::pair<Uuid, LiveGallery>> live;
        std::vector<std::pair<Uuid, LiveGallery>> delivery;
        std::map<std::string, LiveGallery> folders;
    };
    // Clears a gallery deleted on the service from the projects, the folder albums and the clashes.
    ForgottenLive forgetLive(const std::string& gallery);
    // After the gallery came back from the service's trash: the records forgetLive dropped, where
    // nothing else has taken their place meanwhile (the clashes' copies are gone for good).
    void rememberLive(const ForgottenLive& forgotten);
    // The project's photos its delivered album knows and its live album does not, in order.
    std::vector<Uuid> photosOnlyInOldAlbum(const Album& project) const;
    // Sends those photos to the live album in a re-upload run (those in a run already stay out).
    void moveOldCloudAlbum(const Album& project);
    // Deletes the project's delivered album on the service and forgets it; tells how it went.
    QCoro::Task<> deleteOldCloudAlbum(Album project);

Q_SIGNALS:
    // The stale set, the photos being sent again, or the run or one of its jobs changed.
    void uploadsChanged();
    void nimbraSelectedChanged();
    // The name clashes of the cloud albums changed (recorded, settled or forgotten).
    void cloudConflictsChanged();
    void pendingRawCopyChanged();

private:
    // The points of the library's flow that hand over to the uploads.
    friend class Library;
    friend class CatalogKeeper;
    friend class NavigationFlows;
    friend class SelectionState;

    // createLive's work; the request is shared, not taken by value: GCC 12 destroys an aggregate
    // with a non-trivial member twice when a coroutine takes it by value.
    QCoro::Task<> createLiveAlbum(Uuid project, std::shared_ptr<const LiveAlbumRequest> request);
    // After the catalog loaded: every delivered photo, in slices, once the prints are upgraded.
    void recheckAllStaleUploads();
    // Once per settings store: projects that sent on their own turn on the automatic export.
    void migrateAutoSendParent();
    void sendStaleAuto();
    // Takes the photos off the cloud albums of the given projects; tells once the service did.
    void unpublish(const std::set<Uuid>& ids, const std::vector<Uuid>& albums);
    void noteEdited(const PhotoRef& item);  // the uploaded copy is out of date

    // Marks the photos as being sent again, renders them afresh and adds them to the run.
    void startRefreshRun(const std::vector<PhotoRef>& photos);
    // Whether the project's Drive copy of the photo holds older edits than it has now.
    bool driveStale(const PhotoItem& photo, const Album& project) const;
    // The albums of the project whose copy of the photo is older than its edits, and whether its
    // Drive copy is.
    struct StaleTargets {
        std::vector<LiveGallery> albums;
        bool drive = false;
    };
    StaleTargets staleTargets(const PhotoItem& photo, const Album& project) const;
    void noteEditedOutside(const Uuid& id);
    static constexpr std::size_t kRecheckSlice = 500;
    struct DeliveredPhoto {
        Uuid project;
        Uuid photo;
    };
    void recheckInSlices(std::shared_ptr<const std::vector<DeliveredPhoto>> delivered, std::size_t from,
                         std::uint64_t generation);
    void upgradePrintsThenRecheck(bool anyAlbum);
    void applyStaleJudgement(std::uint64_t generation, const std::vector<StaleProbe>& probes,
                             const std::vector<Uuid>& gone, const std::vector<Uuid>& stale);
    void endUploadRefreshWindow(std::uint64_t window);
    ClientSelection& clientAlbums() const;
    void checkLinkToken(std::string album);
    QCoro::Task<> showLinkedAlbum(std::string album, std::optional<std::string> step);
    // Whether the gallery holds the photo: by its sent fingerprint or by its name's stem.
    bool knownTo(const LiveGallery& gallery, const PhotoItem& photo) const;
    struct Removals;  // the removals of one unpublish, told together
    QCoro::Task<> removeFromGallery(std::vector<std::string> uids, std::string gallery,
                                    std::shared_ptr<Removals> removals);

    // Runs `work` on the loop after `delay`, unless the uploads have gone by then.
    void later(std::chrono::milliseconds delay, std::function<void()> work);

    Parts m_parts;
    Options m_options;
    Exports* m_exports = nullptr;
    std::optional<std::string> m_nimbraSelected;
    std::optional<std::string> m_pendingRawCopy;
    struct LinkWait {
        std::optional<std::string> step;
        int checks = 0;  // sleeps so far
    };
    std::map<std::string, LinkWait> m_linkWaits;
    std::set<Uuid> m_staleUploads;
    std::set<Uuid> m_refreshingUploads;
    std::optional<UploadRun> m_uploadRun;
    GoogleDrive* m_google = nullptr;
    mutable LiveShare* m_liveShare = nullptr;           // resolved on first use
    std::unique_ptr<CloudAlbumUploads> m_cloudUploads;  // made on first use
    std::set<Uuid> m_staleAuto;                         // stale photos the project's automatic update may send
    std::set<Uuid> m_uploadRefreshIDs;                  // edited outside the editor in the current window
    std::uint64_t m_uploadRefreshWindow = 0;            // the newest window; an older one's end does nothing
    std::uint64_t m_recheckGeneration = 0;              // the newest recheck of every delivered photo
    bool m_upgradingPrints = false;                     // the prints' one-time upgrade runs on a worker
    // Last: it stops first, while what its work uses is still there. Narrow, so the fingerprints of
    // a large recheck leave the GUI thread a core.
    DispatchQueue m_recheckQueue{"velmora.uploads.recheck", DispatchQueue::Kind::Concurrent, 3,
                                 DispatchQueue::Priority::Background};
};

}  // namespace velmora
