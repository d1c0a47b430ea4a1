#pragma once

#include "delivery/GalleryRecords.h"
#include "delivery/LiveAlbumRequest.h"
#include "delivery/LiveGallery.h"
#include "delivery/PrintUpgrade.h"
#include "delivery/ReplyPace.h"
#include "delivery/UploadFailure.h"
#include "delivery/UploadQueueRecords.h"
#include "edit/EditSettings.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

class AuthManager;
class ClientSelection;
class FaceReader;
class Studio;
class FileLock;
class UploadQueueWriter;
class UploadStatus;
class UserDefaults;
struct MadeCopies;

// The engine's time: the wall clock of stored upload times, a monotonic clock for durations, and
// the timer of back-off wake-ups. Tests drive a manual one.
// How one file joins an album's queue.
struct LiveJobOptions {
    bool full = false;     // the album serves full-size originals
    bool replace = false;  // a new version of a photo the album holds: its queued jobs go first
    bool temp = false;     // the file is the app's temporary copy, deleted once sent
    bool checked = false;  // the caller checked the name stem already: no skip for a stem the album holds
};

class UploadClock {
public:
    virtual ~UploadClock() = default;
    virtual Date now() = 0;
    virtual double monotonic() = 0;  // seconds
    // Calls `wake` on the main thread after `seconds`.
    virtual void after(double seconds, std::function<void()> wake) = 0;
};

// The upload engine of the cloud albums: a persisted queue of jobs (one file for one album each),
// at most three running at once, the per-album bookkeeping kept with it (counts sent, stems,
// folder albums, edit fingerprints, last upload times), a back-off after failures and one status
// line. One per process (`shared`); main thread only.
//
// Saving encodes a snapshot and writes it on a background writer; a job starts only once a write
// that holds it has reached the disk, so a job is never sent before it is stored. A job leaves
// the queue, and counts as sent, only after the service confirmed its photo complete. A failed
// write is reported and tried again after a back-off; jobs already on disk run meanwhile.
//
// The engine holds an exclusive lock beside its queue file; an engine of another process on the
// same file refuses to work (`heldElsewhere`) rather than write over that process's queue.
class LiveShare : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)
    Q_PROPERTY(int queueLength READ queueLength NOTIFY queueChanged)

public:
    using Job = UploadJob;

    struct Dependencies {
        std::filesystem::path queueFile;        // empty: "nimbra-queue.json" beside the default catalog
        std::filesystem::path temporaryFolder;  // empty: defaultTemporaryFolder()
        UploadClock* clock = nullptr;           // null: the system clocks and Qt timers
        std::function<void()> reorder;          // empty: ClientSelection::shared().reorder()
        // Called at named points of a job ("saved", "put", "done", "success"): tests end the process there.
        std::function<void(std::string_view)> checkpoint;
        ClientSelection* albums = nullptr;  // the guest view of the preview pass; null: shared()
        Studio* studio = nullptr;           // the studio name on the previews; null: shared()
        FaceReader* faces = nullptr;        // the face data; null: the project's face index
        upload::TryPause pause;             // between the tries of one request; empty: a real sleep
    };

    static constexpr int kSlots = 3;
    static constexpr double kLongestBackOff = 60;
    static constexpr double kLongestRetryAfter = 600;  // the most a server's Retry-After may ask

    static LiveShare& shared();
    explicit LiveShare(Dependencies dependencies, QObject* parent = nullptr);
    ~LiveShare() override;

    static std::filesystem::path defaultQueueFile();
    // The folder of the app's temporary copies; the engine deletes no file outside it.
    static std::filesystem::path defaultTemporaryFolder();

    // Account and token ---------------------------------------------------------------------------

    // The override when present (an empty text counts), else the signed-in account's token.
    std::optional<std::string> token() const;
    const std::optional<std::string>& tokenOverride() const { return m_tokenOverride; }
    void setTokenOverride(std::optional<std::string> token);
    // Set by the application at start; the engine does not own it.
    void setAuth(AuthManager* auth);
    // The account session the token comes from, for views that offer the sign-in; may be null.
    AuthManager* auth() const;
    // Whose jobs run now: the signed-in account's id, or "override" for a run on an override token.
    std::optional<std::string> account() const;

    // The queue ------------------------------------------------------------------------------------

    void enqueue(const std::filesystem::path& file, const std::string& name, const std::string& uid,
                 const std::string& gallery, LiveJobOptions options);
    // Removes the album's queued, not running, jobs of these uids; saves when something went.
    void cancel(const std::set<std::string>& uids, const std::string& gallery);
    void retry();
    int pending(const std::string& gallery) const;
    void pump();
    void save();

    // Album creation ---------------------------------------------------------------------------------

    QCoro::Task<API::Reply<LiveGallery>> create(const std::string& title, const LiveAlbumRequest& request);
    // The status line of a failed album creation.
    std::string report(const API::Error& error);
    void forget(const std::string& gallery);

    // State ----------------------------------------------------------------------------------------

    const std::vector<Job>& queue() const { return m_state.queue; }
    int queueLength() const { return int(m_state.queue.size()); }
    const std::map<std::string, std::int64_t>& sent() const { return m_state.sent; }
    const std::map<std::string, std::set<std::string>>& stems() const { return m_state.stems; }
    const std::map<std::string, LiveGallery>& folders() const { return m_state.folders; }
    void setFolder(const std::string& key, LiveGallery gallery);
    const std::map<std::string, std::string>& prints() const { return m_state.prints; }
    std::map<std::string, QDateTime> lastUpload() const;
    const std::map<std::string, Date>& lastUploadDates() const { return m_state.lastUpload; }
    const std::map<std::string, Date>& uploading() const { return m_uploading; }
    const std::map<std::string, double>& videoProgress() const { return m_videoProgress; }
    const std::optional<double>& uploadSeconds() const { return m_uploadSeconds; }
    const std::optional<NimbraUsage>& usage() const { return m_usage; }
    const std::optional<std::string>& lastError() const { return m_lastError; }
    const std::set<std::string>& blocked() const { return m_blocked; }
    const std::set<std::string>& running() const { return m_running; }
    int failures() const { return m_failures; }
    // Jobs the service confirmed since the engine started.
    int confirmedThisRun() const { return m_confirmedThisRun; }
    // Keeps `status` in step with the queue, the sends and the last failure; its retry is retry().
    void publishStatus(UploadStatus& status);
    // The queue waits out a pause, or a job waits out its own back-off.
    bool waiting() const { return m_waitUntil.has_value() || !m_retryAt.empty(); }
    // Another process holds the queue file: this engine neither reads, writes nor sends.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // Failed writes of the queue file since the last one that reached the disk.
    int saveFailures() const { return m_saveFailures; }
    // Blocks until every save so far is on disk (quit, tests, benchmarks).
    void flush();
    // Bytes the writer has put on disk so far (benchmarks).
    std::uint64_t bytesWritten() const { return m_bytesWritten; }

    // Edit fingerprints and file hashes ------------------------------------------------------------

    // "2:" and 24 hex digits of the settings' JSON, its key-value pair arrays put in key order,
    // so the order the encoder wrote a map in does not count.
    static std::string fingerprint(const EditSettings& settings);
    // The bare 24-digit forms earlier versions stored: one per order of the pair arrays; empty
    // when there would be more than 5040 orders.
    static std::set<std::string> legacyFingerprints(const EditSettings& settings);
    // 32 hex digits of SHA-256 over the size (8 bytes, little-endian) and the first MiB; none when
    // the file cannot be opened or sized.
    static std::optional<std::string> fingerprint(const std::filesystem::path& file);

    void rememberPrint(const EditSettings& settings, const std::string& gallery, const Uuid& photo);
    std::optional<std::string> sentPrint(const std::string& gallery, const Uuid& photo) const;
    void noteUnknownPrint(const std::string& gallery, const Uuid& photo);
    void markChanged(const std::vector<Uuid>& photos);
    // The upgrade of prints in an earlier form, in two halves around the digests (upgradedPrints),
    // which a caller takes on a worker: the prints to check, then their new forms handed back.
    std::vector<LegacyPrint> legacyPrints(
        const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) const;
    void applyUpgradedPrints(const std::vector<UpgradedPrint>& upgraded);
    // Both halves at once.
    void upgradePrints(const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf);
    // The upgrade once per installation, recorded under "printsV2" in `defaults`.
    void upgradePrintsOnce(UserDefaults& defaults,
                           const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf);
    // Drops the fingerprint "<gallery>/<uid>" and saves.
    void forgetPrint(const std::string& key);

    // Photos on their way to a gallery through an export ----------------------------------------

    // Edited photos that go to a gallery once their export is written, and the galleries a
    // re-upload run sends a photo to after its export. Kept in memory only: lost at quit.
    void awaitExport(const Uuid& photo, const LiveGallery& gallery) { m_awaitingExport[photo] = gallery; }
    bool awaitsExport(const Uuid& photo) const { return m_awaitingExport.contains(photo); }
    bool awaitsAnyExport() const { return !m_awaitingExport.empty(); }
    // The gallery the photo waited for, which no longer waits; none when it waited for nothing.
    std::optional<LiveGallery> takeAwaitedExport(const Uuid& photo);
    std::map<Uuid, std::vector<LiveGallery>>& refreshTargets() { return m_refreshTargets; }
    const std::map<Uuid, std::vector<LiveGallery>>& refreshTargets() const { return m_refreshTargets; }
    // Deletes the file only when it lies inside the app's temporary folder; any other path a record
    // names is left alone.
    void deleteTemporaryFile(const std::filesystem::path& file) const;
    // Whether the service refused the photo's first send to the gallery for good (this run).
    bool refused(const std::string& gallery, const std::string& uid) const {
        return m_refused.contains(gallery + "/" + uid);
    }
    // Whether the photo has a job for the gallery in the queue (running or waiting).
    bool holdsJob(const std::string& gallery, const std::string& uid) const;
    // Runs `then` once no job of "<gallery>/<uid>" runs any more: at once when none does.
    void afterRunning(const std::string& key, std::function<void()> then);

    // Passes of the client albums ------------------------------------------------------------------

    // A gallery's missing watermarked previews (guest requests) and face data (selfie search),
    // made from the view copies the service holds. At most one pass per gallery and kind; an
    // unforced one at most every 600 s.
    void indexFaces(const std::string& gallery, bool force);
    void makePreviews(const std::string& gallery, bool force);
    static constexpr double kPassInterval = 600;
    static constexpr std::size_t kPreviewBatch = 6;
    static constexpr std::size_t kFaceBatch = 8;
    struct PassProgress {
        int done = 0;
        int total = 0;
        friend bool operator==(const PassProgress&, const PassProgress&) = default;
    };
    const std::map<std::string, PassProgress>& previewMaking() const { return m_passes[0].progress; }
    // Whether a preview or face-data pass of the gallery is under way.
    bool passRunning(const std::string& gallery) const {
        return m_passes[0].busy.contains(gallery) || m_passes[1].busy.contains(gallery);
    }
    const std::map<std::string, PassProgress>& faceReading() const { return m_passes[1].progress; }
    // Photo index in the gallery and the bytes of its view copy (or of what was made from it).
    using ViewBatch = std::vector<std::pair<std::int64_t, QByteArray>>;
    // Watermarks the views and sends them: "wm", each by PUT or POST, then "wmdone". The number
    // the service reports ready; 0 on any failure. Never throws.
    static QCoro::Task<int> sendPreviews(std::string gallery, ViewBatch batch, std::string token,
                                         std::string studioName);
    // The face records of the views, Base64 in "facedata"; "saved", or 0. Never throws.
    static QCoro::Task<int> sendFaces(std::string gallery, ViewBatch batch, std::string token, FaceReader* faces);
    // Reloads the studio name unless it was loaded within the last 600 s (or `force`).
    QCoro::Task<> loadStudioName(bool force);
    const std::string& studioName() const { return m_studioName; }

Q_SIGNALS:
    // The override or the signed-in account changed: token() may answer differently.
    void tokenChanged();
    void queueChanged();
    void sentChanged();
    void uploadingChanged();
    void videoProgressChanged();
    void usageChanged();
    void lastErrorChanged();
    void foldersChanged();
    void blockedChanged();
    void printsChanged();
    // The progress of a pass of that gallery changed (previewMaking, faceReading).
    void passProgressChanged(const QString& gallery);
    // A job left the queue because it failed for good (dropped), not because it went up.
    void jobDropped(const QString& key);

private:
    QString lastErrorText() const { return m_lastError ? QString::fromStdString(*m_lastError) : QString(); }
    void load();
    void setLastError(std::optional<std::string> text);
    // create's work, on the request's fields: GCC 12 destroys an aggregate with a non-trivial
    // member twice when a coroutine takes it by value.
    QCoro::Task<API::Reply<LiveGallery>> createAlbum(std::string title, bool full, int days,
                                                     std::optional<std::string> pin, bool faces, bool requests,
                                                     bool remember);
    QCoro::Task<> run(Job job, std::string token);
    QCoro::Task<UploadResult<Uploaded>> uploadPhoto(Job job, std::string token);
    QCoro::Task<UploadResult<Uploaded>> uploadVideo(Job job, std::string token);
    // Before "done": a photo the service reported new is marked so in the stored queue, so that a
    // run cut short after "done" still counts it once.
    QCoro::Task<> markReportedNew(const Job& job);
    // "done" for the job's item `item`, after markReportedNew when the service reported it new;
    // the failure `notTaken` (a message key) when the reply does not list the item ready.
    QCoro::Task<UploadResult<void>> confirmDone(const Job& job, std::int64_t item, bool reportedNew,
                                                const char* notTaken, std::string token);
    // "done" alone: whether the service lists the item ready.
    QCoro::Task<UploadResult<bool>> confirmed(const Job& job, std::int64_t item, bool reportedNew, std::string token);
    void succeeded(const Job& job, double elapsed, const Uploaded& result);
    void handle(const UploadFailure& failure, const Job& job);
    void backOff(std::optional<double> retryAfter);
    void retryLater(const Job& job, std::optional<double> retryAfter);
    // Pumps at `at` (monotonic seconds), unless a wake for then is already set.
    void wakeAt(double at);
    void drop(const std::function<bool(const Job&)>& matches);
    void removeAt(std::size_t index);
    void append(Job job);
    // Deletes the temporary copies of dropped jobs once a write without those jobs is on disk.
    void deleteDroppedCopies(std::uint64_t storedTicket);
    // A job the service will not take: what the bookkeeping said about its photo no longer holds.
    void undeliver(const Job& job);
    void dropFailed(const std::function<bool(const Job&)>& matches);
    void finishedRunning(const std::string& key);
    enum class Pass { Previews, Faces };
    struct PassState {
        std::set<std::string> busy;
        std::map<std::string, double> started;  // monotonic seconds of the last start
        std::map<std::string, PassProgress> progress;
    };
    void startPass(Pass pass, const std::string& gallery, bool force);
    QCoro::Task<> runPass(Pass pass, std::string gallery, std::string token);
    void setPassProgress(Pass pass, const std::string& gallery, std::optional<PassProgress> progress);
    ClientSelection& albums() const;
    FaceReader& faceReader() const;
    // Saves and resolves once that save is on disk.
    QFuture<void> saveDurably();
    void written(std::uint64_t ticket, bool ok, std::size_t bytes, const std::string& problem);
    void saveFailed(const std::string& problem);
    void submitSnapshot();
    void setVideoProgress(const std::string& key, double fraction);
    void checkpoint(std::string_view point) const;

    Dependencies m_deps;
    std::unique_ptr<UploadClock> m_ownClock;
    UploadClock& m_clock;
    std::unique_ptr<UploadQueueWriter> m_writer;
    std::shared_ptr<FileLock> m_lock;  // the queue file's, while this engine may write it
    bool m_heldElsewhere = false;

    UploadQueueState m_state;
    std::vector<std::uint64_t> m_sequence;  // beside m_state.queue: the enqueue that made each job (0: loaded)
    std::unordered_map<std::string, int> m_pending;
    std::uint64_t m_lastSequence = 0;

    // Saving: one write in flight; a save asked meanwhile is taken when it ends.
    bool m_writeInFlight = false;
    bool m_saveWanted = false;
    std::uint64_t m_inFlightSequence = 0;
    std::uint64_t m_durableSequence = 0;
    std::uint64_t m_ticketsDone = 0;
    std::uint64_t m_ticketsSubmitted = 0;
    std::uint64_t m_bytesWritten = 0;
    int m_saveFailures = 0;
    bool m_saveRetryWaiting = false;
    std::string m_saveErrorText;  // the status line of the last failed write
    std::vector<std::pair<std::uint64_t, std::shared_ptr<QPromise<void>>>> m_durableWaiters;
    // Temporary copies of dropped jobs, with the first write that no longer lists them: a kill
    // before that write would leave the stored job without its file, lost as unreadable.
    std::vector<std::pair<std::uint64_t, std::string>> m_droppedCopies;

    std::optional<std::string> m_tokenOverride;
    QPointer<AuthManager> m_auth;

    std::map<std::string, Date> m_uploading;
    std::map<std::string, double> m_videoProgress;
    std::optional<double> m_uploadSeconds;
    std::optional<NimbraUsage> m_usage;
    std::optional<std::string> m_lastError;
    std::set<std::string> m_blocked;
    std::set<std::string> m_running;
    std::optional<double> m_waitUntil;         // monotonic seconds: the whole queue waits
    bool m_waitAsked = false;                  // the service asked for that pause (Retry-After)
    int m_failures = 0;                        // failed attempts since the last success
    std::map<std::string, double> m_retryAt;   // by job key: monotonic seconds of its next attempt
    std::map<std::string, int> m_jobFailures;  // by job key: its failed attempts in a row
    std::multiset<double> m_wakes;             // the pumps set for later
    // By job key: the copies that reached the service's index of the photo in an earlier attempt.
    struct SentCopies {
        std::int64_t index = 0;
        std::set<std::string> kinds;
        std::set<std::string> unsure;  // cut after their bodies went out: maybe stored
    };
    std::map<std::string, SentCopies> m_sentCopies;
    // By job key: the web copies and file hash an attempt made, for the attempts after it.
    std::map<std::string, std::shared_ptr<const MadeCopies>> m_madeCopies;
    std::set<std::string> m_progressed;      // job keys whose attempt under way got a copy to the service
    std::set<std::string> m_fromEarlierRun;  // job keys read from the queue file, not yet tried in this run
    std::shared_ptr<upload::ReplyPace> m_pace = std::make_shared<upload::ReplyPace>();
    int m_confirmedThisRun = 0;
    std::uint64_t m_usageReplies = 0;  // add replies received
    std::uint64_t m_usageShown = 0;    // the reply m_usage came from
    std::array<PassState, 2> m_passes;
    std::string m_studioName;
    std::optional<double> m_studioNameAt;  // monotonic seconds of the last load
    std::set<std::string> m_refused;       // "<gallery>/<uid>" of first sends dropped by a failure
    std::map<Uuid, LiveGallery> m_awaitingExport;
    std::map<Uuid, std::vector<LiveGallery>> m_refreshTargets;
    std::multimap<std::string, std::function<void()>> m_afterRunning;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora
