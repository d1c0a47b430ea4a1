#pragma once

#include "delivery/GoogleRecords.h"
#include "delivery/PrintUpgrade.h"
#include "edit/EditSettings.h"
#include "service/Api.h"
#include "service/AppConfig.h"
#include "service/CredentialStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UploadStatus;
class UserDefaults;

// How GoogleDrive sends one request.
struct GoogleSendOptions {
    bool retried = false;    // the request already went once and met a 401: no second renewal
    bool resumable = false;  // a resumable chunk: a 308 with a Range header is an answer, not a refusal
};

// The delivery of exported photos to the user's Google Drive and Google Photos: the Google
// connection (OAuth with PKCE, tokens in the credential store), the upload queue with its
// retries and history, Drive folders with resumable uploads, Photos albums, and the one
// request routine that maps Google's refusals. Lives on the main thread; its network steps
// are coroutines that suspend there.
class GoogleDrive : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString account READ accountText NOTIFY changed)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(int queued READ queued NOTIFY changed)
    Q_PROPERTY(int uploaded READ uploaded NOTIFY changed)
    Q_PROPERTY(int runDone READ runDone NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY changed)
    Q_PROPERTY(QString activity READ activityText NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    using Tokens = GoogleTokens;
    using TokenResponse = GoogleTokenResponse;
    using AlbumRef = GoogleAlbumRef;
    using UploadRecord = GoogleUploadRecord;
    using Job = GoogleJob;
    using Failure = GoogleFailure;
    using Error = GoogleError;
    template <class T>
    using Reply = GoogleReply<T>;

    using UrlOpener = std::function<bool(const QUrl&)>;

    struct Dependencies {
        AppConfig config = AppConfig::builtIn();
        std::shared_ptr<CredentialStore> credentials;  // null: the system's (QtKeychain)
        UserDefaults* defaults = nullptr;              // null: the standard user defaults
        std::filesystem::path historyFile;             // empty: in the app's data folder
        std::filesystem::path legacyTokenFile;         // empty: in the app's data folder
        UrlOpener openURL;                             // empty: the system browser
        std::chrono::milliseconds retryWait{5000};     // between tries of a failed batch
        // Waits before the next try; tests record the waits instead of sitting them out.
        std::function<QCoro::Task<>(std::chrono::milliseconds)> sleep;
        std::int64_t chunkBytes = 8 << 20;  // resumable upload chunk; a multiple of 256 KiB
    };

    // The Drive per-file scope and the Photos append-only scope.
    static constexpr const char* scope = "https://www.googleapis.com/auth/drive.file";
    static constexpr const char* photosScope = "https://www.googleapis.com/auth/photoslibrary.appendonly";

    static GoogleDrive& shared();
    explicit GoogleDrive(Dependencies dependencies, QObject* parent = nullptr);
    ~GoogleDrive() override;

    // Published state ------------------------------------------------------------------------
    const std::optional<std::string>& account() const { return m_account; }
    bool connecting() const { return m_connecting; }
    const std::vector<Job>& queue() const { return m_queue; }
    int queued() const { return int(m_queue.size()); }
    int uploaded() const { return m_uploaded; }
    int runDone() const { return m_runDone; }
    const std::optional<std::string>& lastError() const { return m_lastError; }
    const std::optional<std::string>& activity() const { return m_activity; }
    bool paused() const { return m_paused; }
    const std::optional<AlbumRef>& lastAlbum() const { return m_lastAlbum; }
    bool running() const { return m_running; }
    const std::vector<UploadRecord>& history() const { return m_history; }
    const std::optional<Tokens>& tokens() const { return m_tokens; }
    bool photosGranted() const;

    // The endpoints: Drive v3 and Photos Library hosts, and the token endpoint.
    const std::string& api() const { return m_api; }
    const std::string& photosAPI() const { return m_photosAPI; }
    const std::string& tokenURL() const { return m_tokenURL; }

    // Connection (GoogleDriveConnection.cpp) ---------------------------------------------------
    // Signs in through the system browser (PKCE, loopback redirect); `photos` also asks for the
    // Photos scope. On success the tokens are installed and the queue starts.
    QCoro::Task<bool> connectAccount(bool photos);
    // Forgets the account, the queue and the per-project maps; the history stays.
    void disconnectAccount();
    // Clears the failure state and starts the queue again.
    Q_INVOKABLE void retry();
    // A usable access token, refreshed when it has expired.
    QCoro::Task<Reply<std::string>> accessToken();
    void install(Tokens tokens);
    QCoro::Task<Reply<TokenResponse>> tokenRequest(std::vector<std::pair<std::string, std::string>> form);
    // The e-mail claim of an id token (its signature is not checked: it only labels the account).
    static std::optional<std::string> email(const std::string& idToken);
    static std::string randomURLSafe(int bytes);
    void saveTokens(const std::optional<Tokens>& tokens);

    // History and per-project maps (GoogleDriveHistory.cpp) ----------------------------------------
    void saveHistory();
    void removeHistory(const Uuid& id);
    // Forgets the whole list; nothing on Drive changes.
    void clearHistory();
    struct AlbumGroup {
        std::string title;
        std::optional<std::string> url;
        long long count = 0;
        Date last;
        friend bool operator==(const AlbumGroup&, const AlbumGroup&) = default;
    };
    std::vector<AlbumGroup> historyAlbums() const;
    const std::filesystem::path& historyFile() const { return m_historyFile; }
    std::map<std::string, AlbumRef> albums() const;
    void setAlbums(const std::map<std::string, AlbumRef>& albums);
    std::optional<AlbumRef> album(const Uuid& project) const;
    std::map<std::string, AlbumRef> photosAlbums() const;
    void setPhotosAlbums(const std::map<std::string, AlbumRef>& albums);
    std::map<std::string, std::string> files() const;
    // Decoded once and kept until the next store: the grid's cells ask for every photo.
    const std::map<std::string, std::string>& prints() const;
    void setPrints(const std::map<std::string, std::string>& prints);
    std::optional<std::string> sentPrint(const Uuid& photo) const;
    void markChanged(const std::vector<Uuid>& photos);
    // As LiveShare's: the prints to check, their new forms handed back, or both at once.
    std::vector<LegacyPrint> legacyPrints(
        const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) const;
    void applyUpgradedPrints(const std::vector<UpgradedPrint>& upgraded);
    void upgradePrints(const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf);

    // Upload queue (GoogleDriveQueue.cpp) ---------------------------------------------------------
    void enqueue(const std::vector<std::filesystem::path>& files, const Uuid& projectID, const std::string& projectName,
                 bool toPhotos);
    Q_INVOKABLE void clearQueue();
    // The user has read the error line.
    Q_INVOKABLE void hideError() { setLastError(std::nullopt); }
    // "đang thử lại", the end of every error line that announces a retry.
    static const std::string& retrying();

    // Drive (GoogleDriveFolders.cpp) ----------------------------------------------------------------
    struct Created {
        std::string id;
        std::optional<std::string> webViewLink;
    };
    QCoro::Task<Reply<AlbumRef>> ensureAlbum(Uuid project, std::string title);
    QCoro::Task<Reply<Created>> makeFolder(std::string name, std::optional<std::string> parent);
    // Sends the file into the folder, replacing the file sent there earlier under the same name.
    QCoro::Task<Reply<void>> uploadFile(std::filesystem::path file, std::string name, std::string mime,
                                        std::string folder);
    // One resumable upload: a new file, or new content for the given Drive file. It goes in
    // chunks; a dropped connection resumes at the byte the server confirms.
    QCoro::Task<Reply<void>> uploadFile(std::filesystem::path file, std::string name, std::string mime,
                                        std::string folder, std::optional<std::string> replacing);
    static std::string mime(const std::filesystem::path& file);

    // Photos (GoogleDrivePhotos.cpp) ----------------------------------------------------------------
    QCoro::Task<Reply<AlbumRef>> ensurePhotosAlbum(Uuid project, std::string title);
    QCoro::Task<Reply<void>> uploadToPhotos(std::vector<Job> jobs, AlbumRef album);

    // Sending (GoogleDriveSend.cpp) -------------------------------------------------------------------
    // Adds the bearer token, renews it once after a 401, and maps any status outside 200-299 (and
    // 308 for a resumable chunk) to a Failure.
    QCoro::Task<Reply<API::RawReply>> send(API::Outgoing outgoing, GoogleSendOptions options = {});
    // The failure of a refused request; `photos`: the request went to the Photos Library API.
    static Failure failure(int status, const QByteArray& body, bool photos);
    // A Retry-After value (whole seconds or an HTTP date), as a wait from `now`; none when it
    // is neither. A date in the past waits nothing.
    static std::optional<std::chrono::seconds> retryAfter(const QByteArray& header, const QDateTime& now);
    // The wait before a failed batch is tried again: the usual wait, or longer when the server
    // asked for it, but never past the longest wait the queue accepts.
    std::chrono::milliseconds retryDelay(const Error& error) const;
    static constexpr std::chrono::minutes kLongestRetryAfter{10};

    // Publishes the queue to an activity indicator.
    void report(UploadStatus& status);

Q_SIGNALS:
    void changed();
    void historyChanged();

private:
    QString accountText() const { return QString::fromStdString(m_account.value_or("")); }
    QString lastErrorText() const { return QString::fromStdString(m_lastError.value_or("")); }
    QString activityText() const { return QString::fromStdString(m_activity.value_or("")); }

    void setLastError(std::optional<std::string> text);
    void setActivity(std::optional<std::string> text);
    // Reads the tokens from the credential store; they arrive when the store answers.
    void loadTokens();
    QCoro::Task<> readStoredTokens();
    void loadHistory();
    void record(const std::vector<Job>& jobs, const std::optional<AlbumRef>& album,
                const std::optional<std::string>& error);
    void pump();
    QCoro::Task<> run();
    QCoro::Task<Reply<void>> upload(std::vector<Job> batch);
    QCoro::Task<Reply<void>> uploadDriveBatch(std::vector<Job> batch);
    std::string progressLine(std::size_t position, const std::filesystem::path& file) const;
    QCoro::Task<Reply<bool>> signIn(bool photos);
    Reply<QUrl> endpoint(const std::string& base, const std::string& path) const;
    bool isPhotos(const QUrl& url) const;
    void setFiles(const std::map<std::string, std::string>& files);
    std::string credentialAccount() const;

    AppConfig m_config;
    std::shared_ptr<CredentialStore> m_credentials;
    UserDefaults& m_defaults;
    std::filesystem::path m_historyFile;
    std::filesystem::path m_legacyTokenFile;
    UrlOpener m_openURL;
    std::chrono::milliseconds m_retryWait;
    std::function<QCoro::Task<>(std::chrono::milliseconds)> m_sleep;
    std::int64_t m_chunkBytes;
    std::string m_api, m_photosAPI, m_tokenURL;

    std::optional<std::string> m_account;
    bool m_connecting = false;
    std::vector<Job> m_queue;
    int m_uploaded = 0;
    int m_runDone = 0;
    std::optional<Uuid> m_runRecordID;
    std::optional<std::string> m_lastError;
    std::optional<std::string> m_activity;
    bool m_paused = false;
    std::optional<AlbumRef> m_lastAlbum;
    bool m_running = false;
    std::optional<Tokens> m_tokens;
    std::vector<UploadRecord> m_history;
    mutable std::optional<std::map<std::string, std::string>> m_prints;  // the stored prints, decoded
};

inline constexpr const char* kGoogleDriveRootKey = "googleDriveRoot";
inline constexpr const char* kGoogleDriveFoldersKey = "googleDriveFolders";
inline constexpr const char* kGoogleDriveFilesKey = "googleDriveFiles";
inline constexpr const char* kGoogleDrivePrintsKey = "googleDrivePrints";
inline constexpr const char* kGooglePhotosAlbumsKey = "googlePhotosAlbums";

}  // namespace velmora
