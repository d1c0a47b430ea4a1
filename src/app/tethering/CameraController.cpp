/*
 * Runs the camera connection from discovery to a ready session, over USB or PTP/IP, and publishes
 * its state to the interface. For USB, select() leads through requestOpenSession(), linkOpened(),
 * sessionOpened() and readCatalog() to cameraReady(), which starts the vendor driver. Browser and
 * transport callbacks are posted to m_loop, so the state here changes on one thread. Because such
 * a posted step may run after the link it belongs to has gone, the USB steps carry the value of
 * m_linkGeneration they started with and stop when it has moved on.
 */
#include "tethering/CameraController.h"

#include "util/Localized.h"

#include "camera/LibusbCameras.h"
#include "camera/ShotFiles.h"
#include "camera/vendors/PanasonicDriver.h"
#include "util/UserDefaults.h"

#include <QCoro/QCoroFuture>
#include <QPromise>

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr std::uint16_t kAppleVendorID = 1452;
constexpr std::chrono::milliseconds kSessionTimeout{15000};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Returns none on success. A session that is already open counts as success too, since commands
// can be sent in it just the same; bytes that do not parse, or parse as something other than a
// response, are an error.
std::optional<std::string> responseError(const Bytes& response) {
    const auto container = PTP::Container::parse(response);
    if (!container || container->type != PTP::responseBlock)
        return localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh không gửi phản hồi PTP"));
    if (container->code == PTP::responseOK || container->code == PTP::responseSessionAlreadyOpen) return std::nullopt;
    return localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh trả lời %@"), {PTP::hex(container->code)});
}

}  // namespace

// An empty download directory and a null browser select the defaults. The queue gets functions
// instead of a transport, so each time it asks it sees the link in use at that moment, whether USB
// or PTP/IP.
CameraController::CameraController(std::filesystem::path downloadDirectory, std::unique_ptr<CameraBrowser> browser,
                                   WiFiRemoteSetup remote, QObject* parent)
    : QObject(parent),
      m_downloadDirectory(downloadDirectory.empty() ? privateDownloadFolder() : std::move(downloadDirectory)),
      m_queue(m_loop, {[this] { return transport(); }, [this] { return m_sessionOpen; },
                       [this](const std::string& text, bool isError) { append(text, isError); },
                       [this](bool) { Q_EMIT busyChanged(); }}),
      m_remote(remote.loop ? *remote.loop : m_loop, UserDefaults::shared(), remote.ports),
      m_browser(browser ? std::move(browser) : std::make_unique<LibusbCameraBrowser>()) {
    m_usbLiveView = std::make_unique<UsbLiveView>(
        *this, m_liveView,
        UsbLiveView::Hooks{[this] { return liveViewProtocol(); }, [this] { return liveViewSharp(); }, &m_remoteLive});
    wireRemote();
    m_log.onChange = [this] { Q_EMIT logChanged(); };
    // onLog is tested when a line arrives, not now, so it may be set or cleared after
    // construction.
    m_log.onLog = [this](const std::string& text, bool isError) {
        if (onLog) onLog(text, isError);
    };
}

CameraController::~CameraController() {
    // A shot still being written may be the only copy: it reaches the disk before quitting.
    m_saves.waitUntilIdle();
    // The browser's thread and the transports' threads end before the state they post to.
    m_browser.reset();
    m_usb.reset();
    m_retired.clear();
    m_ptpip.reset();
}

// PTP/IP wins whenever it is set, even with a USB camera selected. The USB link counts only while
// m_camera is set, and it may still be null then, because opening takes place in the background.
PtpTransport* CameraController::transport() const {
    if (m_ptpip) return m_ptpip.get();
    return m_camera ? m_usb.get() : nullptr;
}

// Discovery ------------------------------------------------------------------------------------

void CameraController::start() {
    if (m_browser->isBrowsing()) return;
    // Assumed until a device has been tried; linkOpened() corrects it when the system denies
    // access.
    m_authorization = Authorization::Authorized;
    Q_EMIT authorizationChanged();
    // The device is captured by value, so it stays alive until the posted step has run.
    m_browser->start([this](Device device) { m_loop.post([this, device] { deviceAdded(device); }); },
                     [this](Device device) { m_loop.post([this, device] { deviceRemoved(device); }); });
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Đang tìm máy ảnh qua USB…")));
}

// Phones and tablets can offer a camera interface over USB too. The product kind is searched
// without regard to case, so "iPhone" matches; the vendor ID catches devices whose kind is missing
// or worded differently.
bool CameraController::isAppleDevice(const CameraDeviceInfo& device) {
    const std::string kind = lower(device.productKind.value_or(""));
    for (const char* product : {"iphone", "ipad", "ipod"})
        if (kind.find(product) != std::string::npos) return true;
    return device.usbVendorID == kAppleVendorID;
}

void CameraController::deviceAdded(const Device& device) {
    const CameraDeviceInfo& info = device->info();
    if (isAppleDevice(info)) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ qua %@: không phải máy ảnh."),
                         {info.name.value_or("iPhone/iPad")}));
        return;
    }
    m_cameras.push_back(device);
    Q_EMIT camerasChanged();
    append(localized(
        QT_TRANSLATE_NOOP("Velmora", "Phát hiện: %@ (%@)"),
        {info.name.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "máy ảnh"))), info.transportType.value_or("?")}));
    // Only the first camera found opens by itself. A later one is listed but does not take over
    // from a selected camera or a PTP/IP link.
    if (!m_camera && !m_ptpip) select(device);
}

void CameraController::deviceRemoved(const Device& device) {
    const auto found = std::find(m_cameras.begin(), m_cameras.end(), device);
    if (found != m_cameras.end()) {
        m_cameras.erase(found);
        Q_EMIT camerasChanged();
    }
    // Losing a camera that is merely listed leaves the session alone.
    if (device != m_camera) return;
    // With PTP/IP in use the vendor driver belongs to that link, so it stays; for the same reason
    // the session state below is kept once m_camera is cleared.
    if (!m_ptpip) stopVendorDriver();
    m_camera.reset();
    Q_EMIT cameraChanged();
    if (m_ptpip) return;
    setSessionOpen(false);
    setRecording(false);
    setReady(false);
    setDeviceInfo(std::nullopt);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã ngắt kết nối.")), true);
    failPendingCommands(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã ngắt kết nối")));
    dropUsbLink();
}

// Sessions -------------------------------------------------------------------------------------

void CameraController::select(const Device& device) {
    // A network link has to go first: transport() prefers m_ptpip and would keep sending commands
    // there after the USB session opened.
    if (m_wifi) {
        dropPTPIP();
    } else if (m_ptpip) {
        setPTPIPTransport(nullptr, {});
    }
    // Switching cameras with a session open lets the old camera receive CloseSession in the
    // background. For the same camera the link is dropped directly below, since its interface is
    // needed again at once.
    if (m_camera && m_camera != device && m_sessionOpen) retireUsbLink();
    stopVendorDriver();
    m_liveView.reset();
    dropUsbLink();  // the interface is claimed again below, also for the camera already selected
    if (m_camera != device) {
        m_camera = device;
        Q_EMIT cameraChanged();
    }
    setSessionOpen(false);
    setRecording(false);
    setReady(false);
    setDeviceInfo(std::nullopt);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Mở phiên làm việc với %@…"),
                     {device->info().name.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "máy ảnh")))}));
    requestOpenSession();
}

// Reopens the selected camera, or else takes the first in the list; with no camera present it does
// nothing.
void CameraController::connect() {
    if (m_camera) {
        select(m_camera);
    } else if (!m_cameras.empty()) {
        select(m_cameras.front());
    }
}

void CameraController::dropUsbLink() {
    // Raising the generation turns every answer and event still on its way from this link into a
    // no-op, including a device that is still being opened.
    ++m_linkGeneration;
    m_usb.reset();
}

void CameraController::retireUsbLink() {
    if (!m_usb) return;
    UsbPtpTransport* link = m_usb.get();
    // The transport has to outlive its last command, so m_retired owns it until the answer comes.
    // With m_usb empty, a new link can be installed meanwhile.
    m_retired.push_back(std::move(m_usb));
    ++m_linkGeneration;
    link->send({PTP::closeSession, {}, {}}, kSessionTimeout, [this, link](Bytes, Bytes, auto) {
        // Erasing destroys the transport, so it is posted to the loop and not done inside the
        // transport's own callback. The raw pointer serves only to find the entry.
        m_loop.post(
            [this, link] { std::erase_if(m_retired, [link](const auto& retired) { return retired.get() == link; }); });
    });
}

// Opening a USB session: claim the interface, read the device info (allowed outside a session),
// then OpenSession. The answer arrives on the main thread like any camera callback.
void CameraController::requestOpenSession() {
    // Each attempt gets its own number. If the user picks A and then B, A's open may finish last,
    // but its number no longer equals m_linkGeneration and its link is discarded.
    const std::uint64_t generation = ++m_linkGeneration;
    // Opening the device and claiming its interface may wait on the device and the system's USB
    // stack: never on the main thread. A link that comes back for an older request is dropped.
    m_opening.async([this, generation, device = m_camera] {
        // The result owns a unique_ptr and cannot be copied; the shared_ptr makes the posted
        // lambda copyable.
        auto link = std::make_shared<Result<std::unique_ptr<UsbPtpLink>>>(device->open());
        m_loop.post([this, generation, link] {
            if (generation == m_linkGeneration) linkOpened(std::move(*link), generation);
        });
    });
}

void CameraController::linkOpened(Result<std::unique_ptr<UsbPtpLink>> link, std::uint64_t generation) {
    // Denied access is recognized by the start of the error message, so that message has to begin
    // with the same localized text as kUsbAccessDenied. Any other failure, such as a busy
    // interface, leaves the authorization at Authorized and shows up as a session error.
    const auto access = !link && link.error().message.starts_with(localized(kUsbAccessDenied))
                            ? Authorization::Denied
                            : Authorization::Authorized;
    if (m_authorization != access) {
        m_authorization = access;
        Q_EMIT authorizationChanged();
    }
    if (!link) {
        sessionOpened(link.error().message, std::nullopt);
        return;
    }
    m_usb = std::make_unique<UsbPtpTransport>(std::move(*link), [this](const std::string& text, bool isError) {
        m_loop.post([this, text, isError] { append(text, isError); });
    });
    // Installed before the first command, so that events sent while the session opens are not
    // missed. Bytes that do not parse as a container are ignored.
    m_usb->setEventHandler([this, generation](Bytes bytes) {
        m_loop.post([this, generation, bytes = std::move(bytes)] {
            if (generation != m_linkGeneration) return;
            if (const auto event = PTP::Container::parse(bytes)) handle(*event);
        });
    });
    m_usb->send(
        {PTP::getDeviceInfo, {}, {}}, kSessionTimeout, [this, generation](Bytes data, Bytes response, auto error) {
            m_loop.post([this, generation, data = std::move(data), response = std::move(response),
                         error = std::move(error)] {
                // This check also protects m_usb below: dropUsbLink() and retireUsbLink() raise
                // the generation whenever they empty it, so an equal number means the pointer is
                // still this link.
                if (generation != m_linkGeneration) return;
                // A transport error takes precedence, because without an exchange there is no
                // response worth reading. A failure here ends the attempt before OpenSession is
                // sent.
                if (auto failure = error ? error : responseError(response)) {
                    sessionOpened(std::move(failure), std::nullopt);
                    return;
                }
                auto info = PTP::DeviceInfo::parse(data);
                m_usb->send(
                    {PTP::openSession, {PTP::sessionID}, {}}, kSessionTimeout,
                    [this, generation, info = std::move(info)](Bytes, Bytes response, auto error) {
                        m_loop.post([this, generation, info, response = std::move(response), error = std::move(error)] {
                            if (generation != m_linkGeneration) return;
                            sessionOpened(error ? error : responseError(response), info);
                        });
                    });
            });
        });
}

// Both outcomes of an attempt end here. On failure the error is kept for the interface and the
// link released; on success the session is marked open before readCatalog(), whose steps stop when
// m_sessionOpen is false.
void CameraController::sessionOpened(std::optional<std::string> error, std::optional<PTP::DeviceInfo> info) {
    if (error) {
        setSessionError(*error);
        append(localized(QT_TRANSLATE_NOOP("Velmora",
                                           "Không mở được phiên: %@. Hãy đóng các chương trình khác đang dùng "
                                           "máy ảnh (kể cả trình tự gắn máy ảnh của màn hình nền) nếu đang mở."),
                         {*error}),
               true);
        dropUsbLink();  // release the interface so that a later attempt can claim it
        return;
    }
    setSessionError(std::nullopt);
    setSessionOpen(true);
    std::string capabilities;
    // Device info may be none; the session still opens, with an empty list of capabilities.
    if (info)
        for (const std::uint16_t operation : info->operations)
            capabilities += (capabilities.empty() ? "" : ", ") + PTP::hex(operation);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Đã mở phiên. Khả năng: %@"), {capabilities}));
    setDeviceInfo(std::move(info));
    readCatalog();
}

// The card's content when the session opens: those objects are never imported as new shots.
void CameraController::readCatalog() {
    // State of the walk, shared by its callbacks: the storages to visit, the index of the next one
    // and the handles gathered so far.
    struct Catalog {
        std::vector<std::uint32_t> storages;
        std::size_t next = 0;
        std::vector<std::uint32_t> handles;
    };
    const std::uint64_t generation = m_linkGeneration;
    auto catalog = std::make_shared<Catalog>();
    // A function that calls itself once per answer. It holds only a weak reference to itself,
    // since a strong one would form a cycle and never be freed; the callback of the command under
    // way holds the strong one that keeps it alive.
    auto readNext = std::make_shared<std::function<void()>>();
    *readNext = [this, generation, catalog, weakNext = std::weak_ptr(readNext)] {
        if (generation != m_linkGeneration || !m_sessionOpen) return;
        // With two storages, next goes 0, 1, 2 and the third call ends the walk. With none, as
        // after a failed GetStorageIDs, the first call ends it and the camera is ready with a
        // count of 0.
        if (catalog->next == catalog->storages.size()) {
            m_handledHandles.insert(catalog->handles.begin(), catalog->handles.end());
            cameraReady(catalog->handles.size());
            return;
        }
        const std::uint32_t storage = catalog->storages[catalog->next++];
        // The two zeros put no limit on object format or parent folder, so the whole storage is
        // listed. A storage that answers with an error adds no handles, and the walk goes on to
        // the next.
        command(PTP::getObjectHandles, {storage, 0, 0}, "GetObjectHandles", true, kCommandTimeout, false,
                [catalog, next = weakNext.lock()](const Bytes* data, const CommandError*) {
                    if (data) {
                        const auto handles = PTP::parseUInt32Array(*data);
                        catalog->handles.insert(catalog->handles.end(), handles.begin(), handles.end());
                    }
                    (*next)();
                });
    };
    command(PTP::getStorageIDs, {}, "GetStorageIDs", true, kCommandTimeout, false,
            [catalog, readNext](const Bytes* data, const CommandError*) {
                if (data) catalog->storages = PTP::parseUInt32Array(*data);
                (*readNext)();
            });
}

void CameraController::cameraReady(std::size_t fileCount) {
    setReady(true);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Sẵn sàng. Thẻ nhớ có %lld file (sẽ bỏ qua, chỉ lấy ảnh mới chụp)."),
                     {std::to_string(fileCount)}));
    // The driver starts after the catalog, so on USB the existing files are already in
    // m_handledHandles when it begins its work.
    startVendorDriver();
}

void CameraController::disconnect() {
    stopLiveView();
    if (m_driver) {
        // A disconnect the user asked for calls leave() while the link is still there, then drops
        // the driver. With m_driver empty, the stopVendorDriver() in sessionDidClose() has nothing
        // left to do.
        m_driver->leave();
        m_driver.reset();
        m_driverKey.clear();
    }
    if (m_wifi) {
        closePTPIP();
    } else if (m_ptpip) {
        setPTPIPTransport(nullptr, {});
        // A transport handed in through setPTPIPTransport() is destroyed without waiting for an
        // answer, so the closing steps run directly. The USB path runs them once CloseSession has
        // been dealt with.
        sessionDidClose();
    } else if (m_camera) {
        requestCloseSession();
    }
}

void CameraController::requestCloseSession() {
    const std::uint64_t generation = m_linkGeneration;
    if (!m_usb) {
        // Even with no link the close is posted, so sessionDidClose() never runs inside the
        // caller. If a new attempt has begun by then, the generation differs and its session is
        // left alone.
        m_loop.post([this, generation] {
            if (generation == m_linkGeneration) sessionDidClose();
        });
        return;
    }
    // The reply does not matter: the link is released either way.
    m_usb->send({PTP::closeSession, {}, {}}, kSessionTimeout, [this, generation](Bytes, Bytes, auto) {
        m_loop.post([this, generation] {
            if (generation != m_linkGeneration) return;
            // Dropped first, so that later events from this link are ignored while the state below
            // is reset.
            dropUsbLink();
            sessionDidClose();
        });
    });
}

// The common end of a session for USB and PTP/IP. It leaves m_camera set, so connect() can open
// the same camera again.
void CameraController::sessionDidClose() {
    stopVendorDriver();
    m_liveView.reset();
    setSessionOpen(false);
    setRecording(false);
    setReady(false);
    failPendingCommands(localized(QT_TRANSLATE_NOOP("Velmora", "Phiên với máy ảnh đã đóng")));
    m_queue.clear();
    if (!m_lumix.empty()) {
        m_lumix.clear();
        Q_EMIT lumixChanged();
    }
    setVendorBattery(std::nullopt);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đóng phiên.")));
}

// Clears what the previous camera left behind before the new session is used. Device info is set
// to none until readDeviceInfo() has run, so until then the maker can be judged only by the
// camera's name.
void CameraController::ptpipSessionOpened() {
    m_liveView.reset();
    setSessionError(std::nullopt);
    setSessionOpen(true);
    setDeviceInfo(std::nullopt);
    m_chosenStems.clear();
    publish(m_typeFallback, std::optional<std::string>(), &CameraController::typeFallbackChanged);
    publish(m_properties, decltype(m_properties){}, &CameraController::propertiesChanged);
    setReady(true);  // a PTP/IP camera has no content catalog to wait for
    readDeviceInfo(1);
}

void CameraController::setPTPIPTransport(std::unique_ptr<PtpTransport> transport, std::string cameraName) {
    // Marks the link as not managed by the Wi-Fi code: deviceName() then uses the name given here,
    // and disconnect() closes the link through this method.
    m_wifi = nullptr;
    ++m_wifiGeneration;
    m_ptpip = std::move(transport);
    m_ptpipName = m_ptpip ? std::move(cameraName) : std::string();
    // Passing null is how the link is removed; the name has been cleared and there is no handler
    // to install.
    if (!m_ptpip) return;
    m_ptpip->setEventHandler([this, link = m_ptpip.get()](Bytes bytes) {
        m_loop.post([this, link, bytes = std::move(bytes)] {
            // An event posted by a transport that has since been replaced or removed does not
            // match the current pointer and is dropped. The old pointer is only compared, never
            // followed.
            if (m_ptpip.get() != link) return;
            if (const auto event = PTP::Container::parse(bytes)) handle(*event);
        });
    });
}

// Queue and events -----------------------------------------------------------------------------

void CameraController::command(std::uint16_t code, std::vector<std::uint32_t> params, std::string label, bool quiet,
                               double timeout, bool urgent, PtpCommandQueue::CommandResult result) {
    m_queue.command(code, std::move(params), std::move(label), quiet, timeout, urgent, std::move(result));
}

QCoro::Task<tl::expected<Bytes, CommandError>> CameraController::command(std::uint16_t code,
                                                                         std::vector<std::uint32_t> params,
                                                                         std::string label, bool quiet,
                                                                         double timeout) {
    using Outcome = tl::expected<Bytes, CommandError>;
    // The awaitable form of the callback version above. QPromise can only be moved, so a
    // shared_ptr lets the callback hold it and be copied, and keeps it alive until the answer
    // comes.
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();
    command(code, std::move(params), std::move(label), quiet, timeout, false,
            [promise](const Bytes* data, const CommandError* error) {
                // Relies on the queue passing an error whenever data is null. Data is copied into
                // the outcome, so the awaiting code does not depend on the callback's pointer.
                promise->addResult(data ? Outcome(*data) : Outcome(tl::unexpect, *error));
                promise->finish();
            });
    co_return co_await future;
}

// By maker -------------------------------------------------------------------------------------

std::optional<std::string> CameraController::deviceName() const {
    // Follows the same precedence as transport(): with a PTP/IP link the USB camera's name is
    // never used, even if the link has no name of its own.
    if (m_ptpip) {
        if (m_wifi) return ptpipName();
        return m_ptpipName.empty() ? std::nullopt : std::optional(m_ptpipName);
    }
    if (!m_camera) return std::nullopt;
    return m_camera->info().name;
}

// Manufacturer and model come first when known, then the connection's name. Before device info is
// read the list holds at most that name, and it may be empty.
std::vector<std::string> CameraController::lowerCaseNames() const {
    std::vector<std::string> names;
    if (m_deviceInfo) names = {lower(m_deviceInfo->manufacturer), lower(m_deviceInfo->model)};
    if (const auto name = deviceName()) names.push_back(lower(*name));
    return names;
}

DeviceFacts CameraController::deviceFacts() const {
    DeviceFacts facts;
    facts.names = lowerCaseNames();
    if (m_deviceInfo) {
        facts.vendorExtensionID = m_deviceInfo->vendorExtensionID;
        facts.operations = m_deviceInfo->operations;
    }
    return facts;
}

// A camera first known by its name may turn out another maker once its device info is read.
VendorDriver* CameraController::ensureVendorDriver() {
    const VendorEntry& entry = vendorEntry();
    // The key identifies the maker's entry, so repeated calls keep the driver and its state while
    // the entry stays the same.
    if (m_driver && m_driverKey == entry.key) return m_driver.get();
    stopVendorDriver();
    // An entry may have no driver. The previous maker's driver has been stopped by then, so none
    // is left running for the wrong camera.
    if (!entry.makeDriver) return nullptr;
    m_driver = entry.makeDriver(*this);
    m_driverKey = entry.key;
    return m_driver.get();
}

void CameraController::startVendorDriver() {
    if (VendorDriver* driver = ensureVendorDriver()) driver->start();
}

void CameraController::stopVendorDriver() {
    if (!m_driver) return;
    m_driver->stop();
    // stop() runs while the driver still exists, and the key is cleared along with it so that
    // ensureVendorDriver() builds a new one next time.
    m_driver.reset();
    m_driverKey.clear();
}

// Remote settings --------------------------------------------------------------------------------

void CameraController::storeSetting(std::uint32_t key, SettingValue value) {
    // A value equal to the stored one sends no signal, so a driver can report the same settings
    // repeatedly without causing updates in the interface.
    if (const auto found = m_lumix.find(key); found != m_lumix.end() && found->second == value) return;
    m_lumix.insert_or_assign(key, std::move(value));
    Q_EMIT lumixChanged();
}

void CameraController::setVendorBattery(std::optional<std::string> label) {
    publish(m_vendorBattery, std::move(label), &CameraController::vendorBatteryChanged);
}

void CameraController::setVendorProblem(std::optional<std::string> text) {
    publish(m_vendorProblem, std::move(text), &CameraController::vendorProblemChanged);
}

void CameraController::refreshLumix(bool quiet) {
    if (m_driver) m_driver->refreshSettings(quiet);
}

void CameraController::setLumix(RemoteSetting prop, std::uint32_t value) {
    if (m_driver) m_driver->setSetting(prop, value);
}

void CameraController::stepLumix(RemoteSetting prop, int by) {
    if (m_driver) m_driver->stepSetting(prop, by);
}

// An empty list also means that no driver is running, not just that the setting has no choices.
std::vector<std::uint32_t> CameraController::choices(RemoteSetting prop) const {
    return m_driver ? m_driver->choices(prop) : std::vector<std::uint32_t>{};
}

void CameraController::probeLumix() {
    // The cast gives null both for another maker's driver and for no driver, so either way nothing
    // is probed.
    if (auto* panasonic = dynamic_cast<PanasonicDriver*>(m_driver.get())) panasonic->probe();
}

// Published state ------------------------------------------------------------------------------

QStringList CameraController::cameraNames() const {
    QStringList names;
    for (const auto& camera : m_cameras)
        names << QString::fromStdString(
            camera->info().name.value_or(localized(QT_TRANSLATE_NOOP("Velmora", "máy ảnh"))));
    return names;
}

// This setter and those below hand publish() the field, the new value and the signal that belongs
// to it; changing such a field directly would bypass that signal.
void CameraController::setSessionOpen(bool open) {
    publish(m_sessionOpen, open, &CameraController::sessionOpenChanged);
}
void CameraController::setRecording(bool on) { publish(m_recording, on, &CameraController::recordingChanged); }
void CameraController::setReady(bool on) { publish(m_ready, on, &CameraController::readyChanged); }
void CameraController::setDeviceInfo(std::optional<PTP::DeviceInfo> info) {
    publish(m_deviceInfo, std::move(info), &CameraController::deviceInfoChanged);
}
void CameraController::setSessionError(std::optional<std::string> error) {
    publish(m_sessionError, std::move(error), &CameraController::sessionErrorChanged);
}
void CameraController::setCaptureMethod(CaptureMethod method) {
    publish(m_captureMethod, method, &CameraController::captureMethodChanged);
}
void CameraController::setAutoImport(bool on) { publish(m_autoImport, on, &CameraController::autoImportChanged); }
void CameraController::setImportTypes(ImportFileTypes types) {
    publish(m_importTypes, types, &CameraController::importTypesChanged);
}

}  // namespace velmora
