#pragma once

// The Wi-Fi remote of a Panasonic camera: its connection state and published values, the command
// channel to the camera's "cam.cgi" interface, the access registration and the remote settings.
// It lives on the main loop's thread; transfers run on its request chain and come back there.
// Every step of a connection attempt carries the attempt's number and ends without effect once
// `generation` has moved on.

#include "camera/CameraOptions.h"
#include "camera/LiveViewRun.h"
#include "camera/MainLoop.h"
#include "camera/wifi/HttpGet.h"
#include "camera/wifi/Serial.h"
#include "camera/wifi/ShutterWatch.h"
#include "camera/wifi/WiFiSetting.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class UserDefaults;
class UdpListener;
struct SettingsRefresh;
struct ImportPass;

// A failure of the Wi-Fi remote whose message is shown as it stands.
struct WiFiError {
    std::string message;
    const std::string& errorDescription() const { return message; }
    friend bool operator==(const WiFiError&, const WiFiError&) = default;
};

// Where the camera listens: its command interface and its device description.
struct WiFiCameraPorts {
    std::uint16_t commands = 80;
    std::uint16_t description = 60606;        // also the card's content directory
    std::string liveViewAddress = "0.0.0.0";  // where live view datagrams are received
};

class LumixWiFi {
public:
    struct State {
        enum class Kind { off, connecting, waitingApproval, connected, failed };
        Kind kind = Kind::off;
        std::string message;  // only for `failed`

        static State failed(std::string message) { return {Kind::failed, std::move(message)}; }
        friend bool operator==(const State&, const State&) = default;
    };

    // One transfer as the chain sends it. The default transfer is a real HTTP GET.
    struct FetchRequest {
        std::string url;
        std::optional<std::string> session;  // sent as "X-SESSION_ID"
        std::chrono::milliseconds timeout{10000};
        const std::atomic<bool>* cancelled = nullptr;
    };
    using FetchResult = tl::expected<std::string, TransferError>;
    using Fetcher = std::function<FetchResult(const FetchRequest&)>;

    using Ports = WiFiCameraPorts;

    // One shot on the camera's card: its title and its files, in the card's order. Items are the
    // same when their titles and file addresses are; the names are not compared.
    struct CardItem {
        struct File {
            std::string url;
            std::string name;  // as the camera gives it; cut to a plain file name when saved
        };
        std::string title;
        std::vector<File> files;
        friend bool operator==(const CardItem& a, const CardItem& b) {
            return a.title == b.title && std::equal(a.files.begin(), a.files.end(), b.files.begin(), b.files.end(),
                                                    [](const File& x, const File& y) { return x.url == y.url; });
        }
    };

    static constexpr const char* directHost = "192.168.54.1";
    static constexpr const char* deviceName = "Velmora";

    // The clock of the deadlines is the loop's; a test loop moves it by hand.
    explicit LumixWiFi(MainLoop& loop, UserDefaults& defaults, Ports ports = {}, Fetcher fetcher = {});
    ~LumixWiFi();
    LumixWiFi(const LumixWiFi&) = delete;
    LumixWiFi& operator=(const LumixWiFi&) = delete;

    // Published values; `onChange` runs after every assignment to one of them, changed or not.
    std::function<void()> onChange;
    const State& state() const { return m_state; }
    bool isConnected() const { return m_state.kind == State::Kind::connected; }
    const std::optional<std::string>& model() const { return m_model; }
    const std::optional<std::string>& cameraMode() const { return m_cameraMode; }
    const std::optional<std::string>& battery() const { return m_battery; }
    const std::vector<WiFiSetting>& settings() const { return m_settings; }
    bool recording() const { return m_recording; }
    const std::string& host() const { return m_host; }
    void setHost(std::string host);  // stored under "lumixWiFiHost", as typed

    // Writes one line to the tether log (text, is an error).
    std::function<void(const std::string&, bool)> log = [](const std::string&, bool) {};
    // A downloaded shot, already synced to disk in the download folder under its camera name.
    std::function<void(const std::filesystem::path&)> onPhoto = [](const std::filesystem::path&) {};
    // Whether new shots are downloaded, and which files of them.
    std::function<bool()> wantsImport = [] { return false; };
    std::function<ImportFileTypes()> importTypes = [] { return ImportFileTypes::Jpeg; };
    // Where downloads go; empty: the private download folder.
    std::function<std::filesystem::path()> downloadFolder = [] { return std::filesystem::path(); };
    // The live view feed shared with the USB live view; without one there is no live view.
    void setFeed(LiveViewRun* feed) { m_feed = feed; }

    const std::optional<std::string>& sessionID() const { return m_sessionID; }
    std::int64_t generation() const { return m_generation; }
    std::chrono::steady_clock::time_point lastSuccess() const { return m_lastSuccess; }
    const std::map<std::string, std::vector<std::string>>& loadedMenuValues() const { return m_menuValues; }
    int settingsWatchers() const { return m_settingsWatchers; }

    bool streaming() const { return m_streaming; }
    std::optional<std::uint16_t> liveViewPort() const;
    std::chrono::steady_clock::time_point lastFrame() const { return m_lastFrame; }
    std::chrono::steady_clock::time_point lastStreamStart() const { return m_lastStreamStart; }
    int importsPending() const { return m_importsPending; }
    bool importing() const { return m_importing; }
    bool inPlayback() const { return m_inPlayback; }
    std::optional<bool> servesInRec() const { return m_servesInRec; }
    const std::set<std::string>& importedTitles() const { return m_importedTitles; }
    const ShutterWatch& shutterWatch() const { return m_shutterWatch; }

    // Transfers sent and not yet answered on the main loop, and those answered so far.
    std::size_t transfersInFlight() const { return m_inFlight; }
    std::size_t transfersAnswered() const { return m_answered; }

    // The connection.
    void connect();
    void disconnect() { disconnect(false); }

    // The command channel. `call` and `command` queue on the chain and answer on the main loop;
    // `fetch` runs one transfer outside the chain.
    void call(const std::string& host, const std::string& query, double timeoutSeconds,
              std::function<void(FetchResult)> done);
    void command(const std::string& host, const std::string& query, std::function<void(std::string)> done);
    void fetch(std::string url, std::optional<std::string> session, double timeoutSeconds,
               std::function<void(FetchResult)> done);
    // The trimmed text between the first "<name>" and the "</name>" after it.
    static std::optional<std::string> tag(std::string_view name, std::string_view text);
    // The reply's result word: the "result" element, else the first comma-separated piece.
    static std::string result(std::string_view reply);
    static constexpr int kBusyTries = 5;
    static constexpr std::chrono::seconds kBusyPause{1};

    // Registration.
    static std::string appUUID(UserDefaults& defaults);
    static std::optional<std::uint32_t> nonce(std::string_view reply);
    static std::string encode(std::string_view text, std::uint32_t nonce);
    static constexpr std::uint32_t kZeroNonceKey = 0x5A3C9E71;  // stands in for a nonce of 0
    static constexpr int kDescriptionTries = 4;
    static constexpr std::chrono::seconds kDescriptionRetryWait{2};
    static constexpr std::chrono::seconds kApprovalWait{90};
    static constexpr std::chrono::seconds kApprovalPoll{3};

    // Remote settings.
    void loadSettings(const std::string& host, std::int64_t gen);
    void refreshSettings(const std::string& host, std::int64_t gen, bool all, std::function<void()> done = {});
    void watchSettings(bool on);
    // Takes copies: callers pass values of `settings`, which this replaces.
    void set(std::string id, std::string value);
    void step(const std::string& id, int by);
    static std::string label(const std::string& id, const std::string& value);
    static std::vector<std::pair<std::string, std::string>> catalog();  // id, title
    static std::map<std::string, std::vector<std::string>> menuValues(std::string_view reply);
    static std::vector<std::string> apertureValues(std::string_view reply);
    static std::vector<std::string> fallbackValues(const std::string& id);
    static std::optional<std::string> attribute(std::string_view name, std::string_view text);
    static std::optional<double> apex(std::string_view text);
    static double nearest(double x, const std::vector<double>& list);
    static std::string trim(double x);
    static constexpr std::chrono::seconds kSettingsRefresh{4};

    // Keep-alive: a state poll after each pause; the link is lost after 30 s without an answer.
    void startKeepAlive(const std::string& host, std::int64_t gen);
    static constexpr std::chrono::milliseconds kKeepAlivePause{1000};
    static constexpr std::chrono::seconds kLinkLost{30};

    // Import of new shots: announcements are gathered until the camera is quiet for 1.5 s.
    void queueImport(int count);
    static constexpr std::chrono::milliseconds kImportQuiet{1500};
    static constexpr std::chrono::milliseconds kImportLook{250};
    // The card's content directory.
    static std::vector<CardItem> cardItems(std::string_view reply);
    static std::optional<std::string> originalName(std::string_view openTag);
    static std::string browseBody(int start, int count);
    static constexpr std::size_t kMaxShotBytes = std::size_t(1) << 30;

    // Live view over UDP and its watchdog.
    void startLiveView();
    void stopLiveView();
    void watchStream(const std::string& host, std::int64_t gen);
    static std::optional<Bytes> liveViewJPEG(std::span<const std::uint8_t> datagram);
    static constexpr std::chrono::seconds kFrameStall{6};
    static constexpr std::chrono::seconds kStreamRestart{15};
    static constexpr int kModeWaits = 8;
    static constexpr std::chrono::milliseconds kModeWait{500};
    static constexpr int kMostDatagramsWaiting = 2;  // more are dropped: the feed shows the newest anyway

    // Shooting: each does something only while connected.
    void capture();
    void autofocus();
    void toggleRecording();
    void focus(double x, double y);  // fractions of the live picture from its top-left corner
    static int focusCoordinate(double fraction);
    static constexpr std::chrono::seconds kCaptureQuiet{3};

private:
    struct Registration;
    // A cancellable wait of the settings loop: cancelling it ends the wait at once.
    struct Task {
        bool cancelled = false;
        std::function<void()> wake;
        void cancel();
    };

    template <class T>
    void publish(T& field, T value) {
        field = std::move(value);
        if (onChange) onChange();
    }
    void setState(State state) { publish(m_state, std::move(state)); }
    void disconnect(bool quiet);
    void fail(const std::string& message);
    bool isCurrent(std::int64_t gen) const { return m_generation == gen; }
    std::string commandURL(const std::string& host, const std::string& query) const;
    void commandAttempt(const std::string& host, const std::string& query, int attempt,
                        std::function<void(std::string)> done);
    // Runs `work` on the main loop with this remote, unless it is gone by then.
    std::function<void()> guarded(std::function<void(LumixWiFi&)> work) const;
    // Counts the transfer in flight until `done` has its answer.
    std::function<void(FetchResult)> counted(std::function<void(FetchResult)> done);

    void registerCamera(const std::string& host, std::int64_t gen);
    void requestDescription(std::shared_ptr<Registration> run, int attempt);
    void describe(std::shared_ptr<Registration> run, const std::string& description);
    void askAccess(std::shared_ptr<Registration> run);
    void accessGranted(std::shared_ptr<Registration> run, const std::vector<std::string>& fields);
    void connected(std::shared_ptr<Registration> run);

    void refreshEntry(std::shared_ptr<SettingsRefresh> refresh, std::size_t index);

    std::string currentHost() const;
    bool feedOn() const { return m_feed && m_feed->on(); }
    void setFeedProblem(std::optional<std::string> text) {
        if (m_feed) m_feed->setProblem(std::move(text));
    }

    void keepAlivePass(std::shared_ptr<Task> task, std::string host, std::int64_t gen);
    void stateReplied(std::shared_ptr<Task> task, const std::string& host, std::int64_t gen, const FetchResult& reply);

    void importLoop(std::shared_ptr<Task> task, std::string host, std::int64_t gen);
    void importNewest(std::shared_ptr<ImportPass> pass);
    void downloadPass(std::shared_ptr<ImportPass> pass);
    void finishPass(std::shared_ptr<ImportPass> pass);
    void listNew(std::shared_ptr<ImportPass> pass, std::function<void(std::vector<CardItem>)> done);
    void contentInfo(std::shared_ptr<ImportPass> pass, bool repeated, std::function<void(std::vector<CardItem>)> done);
    void browseWindows(std::shared_ptr<ImportPass> pass, std::vector<std::int64_t> positions, std::size_t next,
                       std::int64_t total, std::function<void(std::vector<CardItem>)> done);
    void downloadAll(std::vector<CardItem> items, std::string host, std::int64_t gen,
                     std::function<void(std::vector<CardItem>)> done);
    void backToRec(const std::string& host, std::function<void()> done);
    void resumeStream(bool stopped, const std::string& host, std::int64_t gen);
    void browse(const std::string& host, std::int64_t start, std::int64_t count,
                std::function<void(std::optional<std::vector<CardItem>>)> done);
    void download(CardItem item, std::string host, std::int64_t gen, std::function<void(bool)> done);
    void downloadFile(std::shared_ptr<std::vector<CardItem::File>> chosen, std::size_t index, bool delivered,
                      std::string host, std::int64_t gen, std::function<void(bool)> done);

    void openStream(std::shared_ptr<Task> task, std::string host, std::int64_t gen, int modeWaits = 0);
    void startStream(std::shared_ptr<Task> task, const std::string& host, std::int64_t gen);
    std::optional<std::uint16_t> bindUDP(const std::string& host, std::int64_t gen);
    void handleDatagram(const Bytes& datagram, std::int64_t gen);
    void stopStreamLocally();
    void settingsTick(std::shared_ptr<Task> task, std::string host, std::int64_t gen);

    MainLoop& m_loop;
    UserDefaults& m_defaults;
    Ports m_ports;
    Fetcher m_fetcher;

    State m_state;
    std::optional<std::string> m_model;
    std::optional<std::string> m_cameraMode;
    std::optional<std::string> m_battery;
    std::vector<WiFiSetting> m_settings;
    bool m_recording = false;
    std::string m_host;
    std::optional<std::string> m_sessionID;
    std::int64_t m_generation = 0;
    std::chrono::steady_clock::time_point m_lastSuccess;
    std::map<std::string, std::vector<std::string>> m_menuValues;
    std::shared_ptr<Task> m_settingsTask;
    int m_settingsWatchers = 0;
    std::shared_ptr<Task> m_keepAliveTask;
    LiveViewRun* m_feed = nullptr;
    std::shared_ptr<Task> m_streamTask;
    std::unique_ptr<UdpListener> m_listener;
    std::shared_ptr<std::atomic<int>> m_datagramsWaiting = std::make_shared<std::atomic<int>>(0);
    bool m_streaming = false;
    std::chrono::steady_clock::time_point m_lastFrame{};
    std::chrono::steady_clock::time_point m_lastStreamStart{};
    int m_importsPending = 0;
    std::shared_ptr<Task> m_importTask;
    std::set<std::string> m_importedTitles;
    ShutterWatch m_shutterWatch;
    std::chrono::steady_clock::time_point m_lastQueued{};
    bool m_inPlayback = false;
    std::optional<bool> m_servesInRec;
    bool m_importing = false;
    std::size_t m_inFlight = 0;
    std::size_t m_answered = 0;

    std::shared_ptr<std::atomic<bool>> m_closing = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<LumixWiFi*> m_self = std::make_shared<LumixWiFi*>(this);            // held weakly by late work
    DispatchQueue m_direct{"velmora.wifi.direct", DispatchQueue::Kind::Concurrent, 2};  // transfers outside the chain
    Serial m_http{m_loop};  // last: its transfers stop first
};

}  // namespace velmora
