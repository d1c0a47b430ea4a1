#pragma once

#include "delivery/GalleryRecords.h"
#include "delivery/Matcher.h"
#include "delivery/SourceIndex.h"
#include "service/Api.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

class GalleryWatcher;
class LiveShare;
class NimbraNotifications;
class Usage;
class UserDefaults;
class VolumeMonitor;

// What the client albums ask of the upload engine: the token rule, the upload times, and the
// passes and records the engine owns. By default LiveShare's; tests record the calls.
class UploadEngineLink {
public:
    virtual ~UploadEngineLink() = default;
    virtual std::optional<std::string> token() = 0;
    virtual std::map<std::string, QDateTime> lastUpload() = 0;
    virtual void indexFaces(const std::string& gallery, bool force) = 0;
    virtual void makePreviews(const std::string& gallery, bool force) = 0;
    // Drops the fingerprint "<gallery>/<uid>" and saves the engine's queue file.
    virtual void forgetPrint(const std::string& key) = 0;
    // The link to one engine; it must outlive the link.
    static std::unique_ptr<UploadEngineLink> to(LiveShare& engine);
};

// The face index of the selfie search; by default the project's (FaceIndex). Called off the main
// thread.
class FaceReader {
public:
    // FaceIndex::shared() behind this interface.
    static FaceReader& project();
    virtual ~FaceReader() = default;
    // The unit vector of the selfie's largest face; none without a usable face.
    virtual std::optional<std::vector<float>> selfie(std::span<const std::uint8_t> image) = 0;
    // A photo's faces as 128 signed bytes each, at most 40; none when the photo cannot be read.
    virtual std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t> jpeg) = 0;
    // False once a load of the face models left one missing; never starts a load.
    virtual bool offered() { return true; }
};

// The photographer's side of the cloud albums: the galleries on the service, the client's picks,
// the quota, the last error, and the calls on galleries, links, guest requests, photos and the
// service trash. One per process (`shared`); main thread only.
//
// Every call finds the token first and, without one, sends nothing, counts nothing and returns
// its empty result. A failure sets `error` to the service's line ("Máy chủ báo lỗi (500): x") or
// to the call's own message; ids are checked before they go into a path (GalleryPaths.h).
class ClientSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loadingGalleries READ loadingGalleries NOTIFY loadingGalleriesChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    using Remote = gallery::Remote;
    using Detail = gallery::Detail;
    using AlbumFile = gallery::AlbumFile;
    using Share = gallery::Share;
    using GuestRequest = gallery::GuestRequest;
    using AlbumPhoto = gallery::AlbumPhoto;
    using Trashed = gallery::Trashed;
    using TrashedShare = gallery::TrashedShare;
    using TrashedPhoto = gallery::TrashedPhoto;
    using Trash = gallery::Trash;
    using FaceCache = std::map<std::int64_t, std::vector<std::int8_t>>;

    // The watcher's clock: monotonic seconds and whether the app is in front.
    class WatchClock {
    public:
        virtual ~WatchClock() = default;
        virtual double now() = 0;
        virtual bool active() = 0;
    };

    struct Dependencies {
        UploadEngineLink* engine = nullptr;      // null: LiveShare::shared()
        FaceReader* faces = nullptr;             // null: FaceIndex::shared()
        NimbraNotifications* notices = nullptr;  // null: NimbraNotifications::shared()
        Usage* usage = nullptr;                  // null: Usage::shared()
        UserDefaults* defaults = nullptr;        // null: UserDefaults::shared()
        WatchClock* clock = nullptr;             // null: the monotonic clock and setApplicationActive
    };

    static ClientSelection& shared();
    ClientSelection();
    explicit ClientSelection(Dependencies dependencies, QObject* parent = nullptr);
    ~ClientSelection() override;

    const std::map<std::string, Detail>& details() const { return m_details; }
    const std::vector<Remote>& galleries() const { return m_galleries; }
    const std::optional<NimbraUsage>& usage() const { return m_usage; }
    bool loadingGalleries() const { return m_loadingGalleries; }
    const std::optional<std::string>& error() const { return m_error; }
    // A session token is at hand: without one every call sends nothing and says nothing.
    bool signedIn() { return token().has_value(); }
    const std::map<std::string, std::string>& seenSubmits() const { return m_seenSubmits; }
    const std::map<std::string, FaceCache>& localFaces() const { return m_localFaces; }

    // The gallery list and picks ----------------------------------------------------------------

    QCoro::Task<> refreshGalleries();
    QCoro::Task<> refresh(std::string gallery);
    // Newest activity first (created, submitted, updated, last upload), stable; dates without a
    // fraction of a second count as the distant past.
    static std::vector<Remote> latestFirst(std::vector<Remote> galleries,
                                           const std::map<std::string, QDateTime>& lastUpload);
    // Sorts again with the current upload times; announces only a changed order.
    void reorder();

    // Settings, each followed by a reload of the list ------------------------------------------

    QCoro::Task<bool> setCover(std::int64_t photo, std::string gallery);
    QCoro::Task<bool> rename(std::string gallery, std::string title);
    QCoro::Task<std::optional<std::int64_t>> keep(std::string gallery, std::int64_t days);
    // No PIN turns it off ("{}").
    QCoro::Task<bool> setPin(std::optional<std::string> pin, std::string gallery);
    QCoro::Task<bool> setFaces(bool on, std::string gallery);
    QCoro::Task<bool> setRequests(bool on, std::string gallery);
    QCoro::Task<std::optional<std::vector<AlbumFile>>> files(std::string gallery);

    // Private links ----------------------------------------------------------------------------

    // Leaves `error` alone on failure.
    QCoro::Task<std::optional<std::vector<Share>>> shares(std::string gallery);
    QCoro::Task<std::optional<Share>> createShare(std::string title, std::vector<std::int64_t> photos,
                                                  std::string gallery);
    QCoro::Task<std::optional<Share>> updateShare(std::string share, std::optional<std::string> title,
                                                  std::optional<std::vector<std::int64_t>> photos, std::string gallery);
    QCoro::Task<bool> deleteShare(std::string share, std::string gallery);

    // Guest requests ---------------------------------------------------------------------------

    // Leaves `error` alone on failure.
    QCoro::Task<std::optional<std::vector<GuestRequest>>> requests(std::string gallery);
    // The accepted request and its new link, after one reload of the list.
    QCoro::Task<std::optional<std::pair<GuestRequest, Share>>> acceptRequest(std::string request, std::string gallery);
    QCoro::Task<std::optional<GuestRequest>> declineRequest(std::string request, std::string gallery);
    QCoro::Task<std::optional<GuestRequest>> editRequest(std::string request,
                                                         std::optional<std::vector<std::int64_t>> h,
                                                         std::optional<std::vector<std::int64_t>> p,
                                                         std::string gallery);

    // Photos as guests see them, and the selfie search ------------------------------------------

    struct GuestPhotos {
        std::vector<AlbumPhoto> photos;
        std::set<std::int64_t> hearts;
        friend bool operator==(const GuestPhotos&, const GuestPhotos&) = default;
    };
    // Sent without a token when there is none; never sets `error`.
    QCoro::Task<std::optional<GuestPhotos>> photos(std::string gallery);
    // Addresses the views load without headers; a PIN'd gallery's carry "&p=<PIN>". None when the
    // address cannot be formed.
    std::optional<QUrl> thumbURL(const std::string& gallery, const AlbumPhoto& photo) const;
    std::optional<QUrl> viewURL(const std::string& gallery, const AlbumPhoto& photo) const;
    std::optional<QUrl> videoURL(const std::string& gallery, const AlbumPhoto& photo) const;
    // The photos that show the selfie's face, best first: from the service's face index when the
    // gallery is indexed, else from one this machine builds from the view copies.
    QCoro::Task<std::optional<std::vector<std::int64_t>>> photosWithFaceOf(QByteArray selfie, std::string gallery,
                                                                           bool indexed,
                                                                           std::vector<std::int64_t> photos);

    // Removal, deletion and the service trash ---------------------------------------------------

    QCoro::Task<bool> removePhotos(std::vector<std::int64_t> photos, std::string gallery);
    QCoro::Task<bool> removePhotos(std::vector<std::string> uids, std::string gallery);
    // One at a time, in order, up to the first refusal; the ids deleted.
    QCoro::Task<std::set<std::string>> deleteGalleries(std::vector<std::string> galleries);
    // The trash calls pass their failures on and leave `error` alone.
    QCoro::Task<API::Reply<Trash>> trashed();
    QCoro::Task<API::Reply<void>> trashedPhotos(std::vector<std::int64_t> photos, std::string gallery, bool restore);
    QCoro::Task<API::Reply<void>> restore(std::string gallery);
    // One gallery, or with none the whole trash (at most 20 rounds while the service has more).
    QCoro::Task<API::Reply<void>> purge(std::optional<std::string> gallery);
    QCoro::Task<API::Reply<void>> restoreShare(TrashedShare share);
    QCoro::Task<API::Reply<void>> purgeShare(TrashedShare share);

    static constexpr int kMaxEmptyRounds = 20;

    // The originals of the client's picks, and print copies -----------------------------------

    // A running copy of originals.
    struct Copying {
        std::int64_t done = 0;   // files finished (copied, already there or failed)
        std::int64_t total = 0;  // files given, sidecars included
        std::int64_t bytes = 0;
        friend bool operator==(const Copying&, const Copying&) = default;
    };
    // The outcome of the last finished copy.
    struct CopyResult {
        std::filesystem::path folder;
        std::int64_t copied = 0;
        std::int64_t skipped = 0;  // the same file was already there
        std::vector<std::string> missing;
        std::int64_t failed = 0;
        std::vector<std::filesystem::path> photos;  // copied and already there, no sidecars
        friend bool operator==(const CopyResult&, const CopyResult&) = default;
    };
    using LocalFiles = std::map<std::string, std::filesystem::path>;  // upper-case stem → file

    // The root folders of the mounted volumes that hold a "DCIM" folder, in the monitor's order.
    static std::vector<std::filesystem::path> cards(const VolumeMonitor& volumes);
    // One result per name, in order: the matcher over one index of `roots`, and else a file of
    // the project (`local`) of the wanted kind. Blocking: call off the GUI thread.
    static std::vector<PickResult> findOriginals(const std::vector<std::string>& names, bool jpeg,
                                                 const LocalFiles& local,
                                                 const std::vector<std::filesystem::path>& roots,
                                                 const std::vector<std::filesystem::path>& skipping);
    // Copies on a worker thread, publishing `copying` (at most ten times a second) and then
    // `result`. Ignored while a copy runs or with no files.
    void copy(std::vector<SourceFile> files, std::filesystem::path to, std::vector<std::string> missing);
    const std::optional<Copying>& copying() const { return m_copying; }
    const std::optional<CopyResult>& copyResult() const { return m_copyResult; }
    void clearCopyResult();
    // The full-size files of those photos, one download after another; a photo that does not
    // come with status 200 is left out.
    QCoro::Task<std::vector<QByteArray>> printCopies(std::vector<std::int64_t> photos, std::string gallery);

    // Watching and notices -----------------------------------------------------------------------

    // Starts the polling (a 15 s tick) once per instance.
    void startWatching();
    GalleryWatcher* watcher() const { return m_watcher.get(); }
    // What the shell reports of the application's state, read by the default watch clock.
    void setApplicationActive(bool active) { m_applicationActive = active; }
    bool applicationActive() const { return m_applicationActive; }
    // One notice pass over the galleries (the watcher's); the first pass ever records silently.
    void notifySubmissions();
    bool isNew(const Remote& gallery) const;
    bool isNew(const std::string& gallery) const;
    std::vector<Remote> newSelections() const;
    void markSeen(const std::string& gallery);

Q_SIGNALS:
    void detailsChanged();
    void galleriesChanged();
    void usageChanged();
    void loadingGalleriesChanged();
    void errorChanged();
    void seenSubmitsChanged();
    void copyingChanged();
    void copyResultChanged();

private:
    QString errorText() const { return m_error ? QString::fromStdString(*m_error) : QString(); }
    void setError(std::optional<std::string> error);
    // The service's line for a refusal, else the call's own message.
    void fail(const API::Error& error, const char* ownMessage);
    void setLoadingGalleries(bool loading);
    void setGalleries(std::vector<Remote> galleries);
    std::optional<std::string> token();
    void count(const char* usageEvent);

    template <class Reply>
    QCoro::Task<std::optional<Reply>> change(std::string gallery, const char* suffix, json::Json body,
                                             std::string usageEvent, const char* ownMessage);
    QCoro::Task<bool> remove(json::Json body, std::string gallery);
    QCoro::Task<std::vector<std::uint8_t>> localFaceIndex(std::string gallery, std::vector<std::int64_t> photos,
                                                          std::string token);
    std::optional<QUrl> guestURL(const std::string& gallery, const AlbumPhoto& photo, const char* kind) const;
    std::string pinQuery(const std::string& gallery) const;

    UploadEngineLink& m_engine;
    FaceReader& m_faces;
    NimbraNotifications& m_notices;
    Usage& m_usageCounter;
    UserDefaults& m_defaults;
    std::unique_ptr<WatchClock> m_ownClock;
    WatchClock& m_clock;

    std::map<std::string, Detail> m_details;
    std::vector<Remote> m_galleries;
    std::optional<NimbraUsage> m_usage;
    bool m_loadingGalleries = false;
    std::optional<std::string> m_error;
    std::map<std::string, FaceCache> m_localFaces;
    std::map<std::string, std::string> m_seenSubmits;
    std::unique_ptr<GalleryWatcher> m_watcher;
    bool m_applicationActive = false;
    std::optional<Copying> m_copying;
    std::optional<CopyResult> m_copyResult;
    // Last, so it stops first: quitting cancels a copy between chunks and waits for it.
    std::jthread m_copyThread;
};

}  // namespace velmora
