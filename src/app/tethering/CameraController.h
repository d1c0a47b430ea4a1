#pragma once

#include "camera/CameraDevice.h"
#include "camera/CameraOptions.h"
#include "camera/PtpCommandQueue.h"
#include "camera/PtpDataSets.h"
#include "camera/PtpProp.h"
#include "camera/PtpipTransport.h"
#include "camera/TetherLog.h"
#include "camera/UsbLiveView.h"
#include "camera/UsbPtpTransport.h"
#include "camera/WiFiLink.h"
#include "camera/vendors/CaptureMethod.h"
#include "camera/vendors/MakerFacade.h"
#include "camera/vendors/VendorEntry.h"
#include "camera/vendors/VendorHost.h"
#include "camera/wifi/LumixWiFi.h"
#include "tethering/LiveViewFeed.h"
#include "tethering/QtMainLoop.h"
#include "tethering/RemoteLiveControl.h"
#include "util/Dispatch.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// Where the hub's Wi-Fi remote finds the camera and the loop it runs on (none: the hub's own).
// Tests point it at a simulated camera on loopback and a hand-driven clock.
struct WiFiRemoteSetup {
    MainLoop* loop = nullptr;
    LumixWiFi::Ports ports;
};

// The one camera hub: finds USB cameras, opens a PTP session on the first one, keeps the state
// of its one connection (USB, or PTP/IP once a Wi-Fi session attaches a transport) for the views,
// owns the PTP command queue, the tether log and the Wi-Fi remote of Panasonic cameras. Lives on
// the main thread; the browser's and the transport's threads reach it only through posted work.
class CameraController : public QObject, public VendorHost {
    Q_OBJECT
    Q_PROPERTY(QStringList cameraNames READ cameraNames NOTIFY camerasChanged)
    Q_PROPERTY(QString deviceName READ deviceNameText NOTIFY cameraChanged)
    Q_PROPERTY(bool sessionOpen READ sessionOpen NOTIFY sessionOpenChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool autoImport READ autoImport WRITE setAutoImport NOTIFY autoImportChanged)
    Q_PROPERTY(QString sessionError READ sessionErrorText NOTIFY sessionErrorChanged)
    Q_PROPERTY(int shotsThisSession READ shotsThisSession NOTIFY shotsThisSessionChanged)

public:
    using LogLine = TetherLog::Line;
    using Device = std::shared_ptr<CameraDevice>;

    // Starts nothing: `start` begins looking for cameras. The browser defaults to libusb. Without
    // a download folder (no project is active) shots go to the user's private download folder.
    explicit CameraController(std::filesystem::path downloadDirectory, std::unique_ptr<CameraBrowser> browser = {},
                              WiFiRemoteSetup remote = {}, QObject* parent = nullptr);
    ~CameraController() override;

    // Discovery and sessions.
    void start();
    bool isBrowsing() const { return m_browser->isBrowsing(); }
    void select(const Device& device);
    void connect();
    void disconnect();
    void sessionDidClose();
    void ptpipSessionOpened();
    // The Wi-Fi session hands its PTP/IP transport here (null drops it); it replaces USB.
    void setPTPIPTransport(std::unique_ptr<PtpTransport> transport, std::string cameraName);

    // The PTP command queue.
    void command(std::uint16_t code, std::vector<std::uint32_t> params, std::string label, bool quiet, double timeout,
                 bool urgent, PtpCommandQueue::CommandResult result) override;
    // The same, awaited: always at the back of the queue; the data or the error.
    QCoro::Task<tl::expected<Bytes, CommandError>> command(std::uint16_t code, std::vector<std::uint32_t> params,
                                                           std::string label, bool quiet, double timeout);
    void enqueue(PTPJob job, bool urgent = false) override { m_queue.enqueue(std::move(job), urgent); }
    void pumpPTP() override { m_queue.pump(); }
    void failPendingCommands(const std::string& message) { m_queue.failPending(message); }
    bool hasPendingCommands() const override { return m_queue.hasPendingCommands(); }
    std::size_t waitingCommands() const override { return m_queue.waitingCount(); }

    // Every PTP event, from USB or PTP/IP.
    void handle(const PTP::Container& event) override;

    // New shots. takeNow answers whether a file of this name is wanted now; otherwise the fallback
    // may run 5 s later, when the wanted kind never came. save writes a received file to a new
    // file in the download folder in the background and hands it to onNewPhoto once it is synced.
    bool takeNow(const std::string& name, std::function<void()> fallback) override;
    void save(Bytes data, const std::string& name) override;
    void saveSpooled(std::shared_ptr<SpoolFile> spool, const std::string& name) override;
    const std::optional<std::string>& typeFallback() const { return m_typeFallback; }
    const std::set<std::string>& knownItemNames() const { return m_knownItemNames; }
    // Objects from this size on are written to disk as they arrive.
    static constexpr std::uint64_t kStreamedObjectSize = 8ull << 20;
    // How long a new-object event waits before the object is fetched: a camera-framework report
    // of the same shot may still win. Tests shorten it.
    static constexpr std::chrono::milliseconds kEventSettle{1500};
    void setEventSettle(std::chrono::milliseconds wait) { m_eventSettle = wait; }
    // Seconds allowed for downloading an object of this size.
    static double downloadTimeout(std::uint64_t compressedSize);

    // Device information, the standard properties, capture.
    void readDeviceInfo(int attempt = 1);
    void refreshProperties();
    void setProperty(PTP::Prop prop, std::int64_t value);
    const std::map<std::uint16_t, PTP::PropDesc>& properties() const { return m_properties; }
    std::optional<std::string> batteryText() const;
    const std::optional<std::string>& vendorProblem() const { return m_vendorProblem; }
    void capture();
    // An open session, or a Wi-Fi remote: capture would fire rather than only log "not connected".
    bool canCapture() const { return (m_sessionOpen && transport()) || m_remote.isConnected(); }
    void capture(int afterSeconds);
    void cancelCountdown();
    int countdown() const override { return m_countdown; }
    // The self-timer in seconds (0: off), stored as "timerSeconds"; any other stored value reads as off.
    static constexpr int kSelfTimerChoices[] = {0, 2, 3, 5, 10};
    int selfTimer() const;
    void setSelfTimer(int seconds);
    // The shutter button of the panels and Ctrl+Return: cancels a running countdown, else captures
    // after the self-timer.
    void pressShutter();
    void sendCustom(std::uint16_t opcode, std::vector<std::uint32_t> params);

    // The Wi-Fi remote of Panasonic cameras, kept for the hub's lifetime; its log lines go to the
    // tether log, its shots to `save`, and each of its change notices is re-announced as `wifiChanged`.
    LumixWiFi& wifi() { return m_remote; }
    const LumixWiFi& wifi() const { return m_remote; }

    // The Wi-Fi link: the brand's own remote, or PTP/IP. Absent arguments read the stored brand and address;
    // the brand is a maker's key.
    void connectWiFi(std::optional<std::string> host = {}, std::optional<std::string> brand = {},
                     std::uint16_t port = PtpipTransport::defaultPort);
    void closePTPIP();
    void dropPTPIP();
    const PTPIPState& ptpipState() const { return m_ptpipState; }
    // The maker chosen for Wi-Fi, by its key; stored as its brand choice ("lumix").
    std::string wifiBrand() const;
    void setWiFiBrand(const std::string& maker);
    std::string ptpipHost() const;
    void setPtpipHost(const std::string& host);
    std::string ptpipName() const;
    static constexpr const char* kFriendlyName = "Velmora";
    static constexpr std::chrono::seconds kWiFiConnectTimeout{10};
    static constexpr std::chrono::seconds kWiFiCloseWait{2};

    // The tether log.
    void append(const std::string& text, bool isError = false) override { m_log.append(text, isError); }
    void clearLog() { m_log.clear(); }
    const std::deque<LogLine>& log() const { return m_log.lines(); }
    static std::string hexDump(std::span<const std::uint8_t> bytes) { return TetherLog::hexDump(bytes); }
    static std::optional<std::filesystem::path> logURL() { return TetherLog::logURL(); }

    // Published state.
    const std::vector<Device>& cameras() const { return m_cameras; }
    const Device& camera() const { return m_camera; }
    bool sessionOpen() const override { return m_sessionOpen; }
    bool recording() const override { return m_recording; }
    void setRecording(bool on) override;
    std::optional<std::chrono::steady_clock::time_point> recordToggledAt() const override { return m_recordToggledAt; }
    bool ready() const { return m_ready; }
    bool busy() const { return m_queue.busy(); }
    const std::optional<PTP::DeviceInfo>& deviceInfo() const override { return m_deviceInfo; }
    const std::optional<std::string>& sessionError() const { return m_sessionError; }
    Authorization authorization() const { return m_authorization; }
    const CaptureMethod& captureMethod() const { return m_captureMethod; }
    void setCaptureMethod(CaptureMethod method);
    bool autoImport() const override { return m_autoImport; }
    void setAutoImport(bool on);
    ImportFileTypes importTypes() const { return m_importTypes; }
    void setImportTypes(ImportFileTypes types);
    int shotsThisSession() const { return m_shotsThisSession; }
    const std::set<std::uint32_t>& handledHandles() const { return m_handledHandles; }
    const std::filesystem::path& downloadDirectory() const override { return m_downloadDirectory; }
    void setDownloadDirectory(std::filesystem::path folder) { m_downloadDirectory = std::move(folder); }

    // By maker and name: the registered maker entry that recognises the camera.
    std::optional<std::string> deviceName() const;
    DeviceFacts deviceFacts() const;
    const VendorEntry& vendorEntry() const { return VendorRegistry::shared().recognise(deviceFacts()); }
    bool isCanonEOS() const { return velmora::isCanonEOS(vendorEntry()); }
    bool isPanasonic() const { return velmora::isPanasonic(vendorEntry()); }
    // The maker's own part of the session, once the camera is ready; null for standard PTP.
    VendorDriver* vendorDriver() const { return m_driver.get(); }

    // Maker-neutral answers for the remote panels, computed on demand.
    MakerFacts makerFacts() const;
    const VendorEntry& vendor() const { return vendorEntry(); }
    std::string vendorName() const { return displayName(vendor()); }
    bool supportsVendorSettings() const { return MakerFacade::supportsVendorSettings(makerFacts()); }
    std::optional<std::string> connectionHint() const { return MakerFacade::connectionHint(makerFacts()); }
    std::string format(RemoteSetting prop, std::uint32_t value) const {
        return MakerFacade::format(makerFacts(), prop, value);
    }
    std::optional<ImportFileTypes> shootsFileTypes() const { return MakerFacade::shootsFileTypes(makerFacts()); }
    bool isReadOnly(RemoteSetting prop) const { return MakerFacade::isReadOnly(makerFacts(), prop); }
    bool canStep(RemoteSetting prop) const { return MakerFacade::canStep(makerFacts(), prop, choices(prop)); }
    std::optional<double> exposureThirds() const { return MakerFacade::exposureThirds(makerFacts()); }
    std::optional<bool> isVideoMode() const { return MakerFacade::isVideoMode(makerFacts()); }

    // Remote settings of every maker, keyed by the setting (settingKey).
    const SettingsTable& settings() const override { return m_lumix; }
    void storeSetting(std::uint32_t key, SettingValue value) override;
    const std::optional<std::string>& vendorBattery() const { return m_vendorBattery; }
    void setVendorBattery(std::optional<std::string> label) override;
    void setVendorProblem(std::optional<std::string> text) override;
    void makerTablesChanged() override { Q_EMIT lumixChanged(); }
    bool supportsLumix() const { return isPanasonic(); }
    void refreshLumix(bool quiet);
    void setLumix(RemoteSetting prop, std::uint32_t value);
    void stepLumix(RemoteSetting prop, int by);
    std::vector<std::uint32_t> choices(RemoteSetting prop) const;
    void probeLumix();
    bool pollSettings() const override { return m_pollSettings; }
    void setPollSettings(bool on) { m_pollSettings = on; }

    // The one live picture of the connected camera, and live view over the PTP session.
    LiveViewFeed& liveView() { return m_liveView; }
    std::optional<LiveViewProtocol> liveViewProtocol() const;
    // With no session open and the Wi-Fi remote connected, live view, autofocus and movies go to
    // the remote.
    bool liveViewOverWiFi() const { return m_usbLiveView->overWiFi(); }
    bool supportsLiveView() const { return liveViewProtocol().has_value() || m_remote.isConnected(); }
    void startLiveView() { m_usbLiveView->start(); }
    void stopLiveView() { m_usbLiveView->stop(); }
    // Larger Panasonic frames ("liveViewSharp", on unless stored off); a change restarts a run.
    bool liveViewSharp() const;
    void setLiveViewSharp(bool on);
    bool supportsAutofocus() const { return liveViewProtocol().has_value() || liveViewOverWiFi(); }
    void autofocus() { m_usbLiveView->autofocus(); }
    // `done` gets none on success, else the text to show.
    void toggleRecording(std::function<void(std::optional<std::string>)> done) {
        m_usbLiveView->toggleRecording(std::move(done));
    }
    void recordToggled(bool on) override;

    // The rest of the host's side for the makers' drivers.
    MainLoop& mainLoop() override { return m_loop; }
    bool hasLink() const override { return transport() != nullptr; }
    std::set<std::uint32_t>& takenHandles() override { return m_handledHandles; }
    std::set<std::string>& takenNames() override { return m_knownItemNames; }
    static bool isAppleDevice(const CameraDeviceInfo& device);

    // Hooks: onNewPhoto is the library's; the others are called when set.
    std::function<void(const std::filesystem::path&)> onNewPhoto;
    // A shot that could not take its name: its bytes are kept in `file`, for the user to see.
    std::function<void(const std::filesystem::path& file, const std::string& reason)> onShotKept;
    std::function<void(const PTP::Container&)> onPTPEvent;
    std::function<void(const std::string& text, bool isError)> onLog;

    static constexpr double kCommandTimeout = 15;  // seconds, for most operations

Q_SIGNALS:
    void camerasChanged();
    void cameraChanged();
    void sessionOpenChanged();
    void recordingChanged();
    void readyChanged();
    void deviceInfoChanged();
    void liveViewSharpChanged();
    void logChanged();
    void busyChanged();
    void captureMethodChanged();
    void autoImportChanged();
    void importTypesChanged();
    void authorizationChanged();
    void sessionErrorChanged();
    void shotsThisSessionChanged();
    void typeFallbackChanged();
    void propertiesChanged();
    void vendorProblemChanged();
    void lumixChanged();
    void vendorBatteryChanged();
    void countdownChanged();
    void selfTimerChanged();
    void ptpipStateChanged();
    void wifiChanged();
    void wifiChoicesChanged();

private:
    void deviceAdded(const Device& device);
    void deviceRemoved(const Device& device);
    // Opens the selected camera off the main thread; linkOpened continues on the main thread.
    void requestOpenSession();
    void linkOpened(Result<std::unique_ptr<UsbPtpLink>> link, std::uint64_t generation);
    void sessionOpened(std::optional<std::string> error, std::optional<PTP::DeviceInfo> info);
    void readCatalog();
    void cameraReady(std::size_t fileCount);
    void requestCloseSession();
    void dropUsbLink();
    // Closes the session of a camera the hub has left and releases it once the camera answers.
    void retireUsbLink();
    PtpTransport* transport() const;
    void fetchObject(std::uint32_t handle, int attempt = 1);
    void downloadObject(std::uint32_t handle, const PTP::ObjectInfo& info, int attempt);
    void drainObject(std::uint32_t handle);
    // A save's outcome; when the shot could not take its name, where its bytes were kept.
    struct ShotWrite {
        Result<SavedShot> saved;
        std::filesystem::path keptAt;
    };
    void store(const std::string& name, std::function<ShotWrite()> write);
    void storeSpooled(std::shared_ptr<SpoolFile> spool, const std::string& name);
    void photoSaved(const std::filesystem::path& file);
    void deviceInfoArrived(PTP::DeviceInfo info);
    void countdownTick(std::uint64_t generation);
    void releaseShutter();
    void openPTPIPSession();
    void ptpipFailed(const std::string& text);
    void ptpipLinkLost(std::optional<std::string> reason);
    void setPTPIPState(PTPIPState state);
    void wireRemote();
    // Starts the maker's driver for this session (once), or stops and drops it.
    VendorDriver* ensureVendorDriver();
    void startVendorDriver();
    void stopVendorDriver();

    // Stores a published value and announces it when it changed.
    template <class T>
    void publish(T& field, T value, void (CameraController::*changed)()) {
        if (field == value) return;
        field = std::move(value);
        (this->*changed)();
    }
    std::vector<std::string> lowerCaseNames() const;  // device info texts and the device's name
    void setSessionOpen(bool open);
    void setReady(bool on);
    void setDeviceInfo(std::optional<PTP::DeviceInfo> info);
    void setSessionError(std::optional<std::string> error);

    QStringList cameraNames() const;
    QString deviceNameText() const { return QString::fromStdString(deviceName().value_or("")); }
    QString sessionErrorText() const { return QString::fromStdString(m_sessionError.value_or("")); }

    LiveViewFeed m_liveView;
    QtMainLoop m_loop{this};  // first: the browser, the transports and the saves post to it until they are gone
    DispatchQueue m_saves{"velmora.camera.save"};    // shots written and synced, in order
    DispatchQueue m_opening{"velmora.camera.open"};  // opening a device and claiming its interface
    TetherLog m_log;
    std::filesystem::path m_downloadDirectory;
    std::vector<Device> m_cameras;
    Device m_camera;
    bool m_sessionOpen = false;
    bool m_recording = false;
    std::optional<std::chrono::steady_clock::time_point> m_recordToggledAt;  // none: never
    bool m_ready = false;
    std::optional<PTP::DeviceInfo> m_deviceInfo;
    std::optional<std::string> m_sessionError;
    Authorization m_authorization = Authorization::Unknown;
    CaptureMethod m_captureMethod;
    bool m_autoImport = true;
    std::chrono::milliseconds m_eventSettle = kEventSettle;
    ImportFileTypes m_importTypes = ImportFileTypes::Jpeg;
    int m_shotsThisSession = 0;
    std::set<std::uint32_t> m_handledHandles;
    std::string m_ptpipName;
    std::set<std::string> m_knownItemNames;
    std::set<std::string> m_chosenStems;
    std::optional<std::string> m_typeFallback;
    std::map<std::uint16_t, PTP::PropDesc> m_properties;
    std::optional<std::string> m_vendorProblem;
    int m_countdown = 0;
    std::uint64_t m_countdownGeneration = 0;  // moves on with every start and cancel; stale ticks check it
    PTPIPState m_ptpipState;
    PtpipTransport* m_wifi = nullptr;    // the Wi-Fi transport when m_ptpip is one
    std::uint64_t m_wifiGeneration = 0;  // moves on with every Wi-Fi transport; late callbacks check it
    std::uint64_t m_linkGeneration = 0;  // moves on whenever the USB link is replaced; late posts check it
    PtpCommandQueue m_queue;
    std::unique_ptr<PtpTransport> m_ptpip;
    std::unique_ptr<UsbPtpTransport> m_usb;                   // the open link of the selected USB camera
    std::vector<std::unique_ptr<UsbPtpTransport>> m_retired;  // links closing their session
    SettingsTable m_lumix;
    std::optional<std::string> m_vendorBattery;
    bool m_pollSettings = true;
    std::unique_ptr<VendorDriver> m_driver;  // after the queue: its jobs' callbacks check it is alive
    std::string m_driverKey;                 // the maker entry that made it
    LumixWiFi m_remote;                      // after the log, the saves and the import choices its callbacks use
    RemoteLiveControl m_remoteLive{m_remote};
    std::unique_ptr<UsbLiveView> m_usbLiveView;
    std::unique_ptr<CameraBrowser> m_browser;  // last: its thread stops first
};

}  // namespace velmora
