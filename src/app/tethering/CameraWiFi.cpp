// The Wi-Fi side of the hub: the Panasonic remote's wiring, and for the other makers a PTP/IP
// transport to the camera, its session and its state.

#include "tethering/CameraController.h"

#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <cstdio>

namespace velmora {
namespace {

constexpr std::chrono::milliseconds kOpenSessionWait{15000};

// Strips spaces and tabs at both ends and keeps those inside: " a b " becomes "a b". Text made
// only of blanks becomes empty, which connectWiFi() treats as a missing address.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// A stored choice no maker answers to reads as the picker's first brand.
std::string CameraController::wifiBrand() const {
    const VendorRegistry& makers = VendorRegistry::shared();
    if (const VendorEntry* maker = makers.forWiFi(UserDefaults::shared().string("wifiBrand").value_or("")))
        return maker->key;
    const auto listed = makers.wifiMakers();
    return listed.empty() ? std::string() : listed.front()->key;
}

void CameraController::setWiFiBrand(const std::string& maker) {
    // The argument is the maker's key, as wifiBrand() returns it, but what gets stored is the
    // entry's storedName. An unknown key, or a maker without Wi-Fi, changes nothing.
    const VendorEntry* entry = VendorRegistry::shared().byKey(maker);
    if (!entry || !entry->wifi) return;
    UserDefaults::shared().setString("wifiBrand", entry->wifi->storedName);
    Q_EMIT wifiChoicesChanged();
}

std::string CameraController::ptpipHost() const { return UserDefaults::shared().string("ptpipHost").value_or(""); }

void CameraController::setPtpipHost(const std::string& host) {
    UserDefaults::shared().setString("ptpipHost", host);
    Q_EMIT wifiChoicesChanged();
}

std::string CameraController::ptpipName() const {
    // The best known name wins: the model from the device info, then the name given by the camera
    // while connecting, then the title of the chosen brand.
    if (m_deviceInfo && !m_deviceInfo->model.empty()) return m_deviceInfo->model;
    // The kept name counts only while a link exists, so one left from an earlier camera is not
    // shown for the next.
    if (m_wifi && !m_ptpipName.empty()) return m_ptpipName;
    const VendorEntry* maker = VendorRegistry::shared().byKey(wifiBrand());
    return maker && maker->wifi ? maker->wifi->title : std::string();
}

// The remote is a member: it, and the late work it guards, are gone before the parts of the hub
// that these callbacks use.
void CameraController::wireRemote() {
    m_remote.log = [this](const std::string& text, bool isError) { append(text, isError); };
    // The remote writes and syncs its shots into the download folder itself.
    m_remote.downloadFolder = [this] { return m_downloadDirectory; };
    m_remote.onPhoto = [this](const std::filesystem::path& file) { photoSaved(file); };
    // The remote asks through callbacks instead of holding copies, so a changed import setting or
    // folder applies the next time it asks.
    m_remote.wantsImport = [this] { return m_autoImport; };
    m_remote.importTypes = [this] { return m_importTypes; };
    m_remote.onChange = [this] { Q_EMIT wifiChanged(); };
    m_remote.setFeed(&m_liveView);
}

void CameraController::setPTPIPState(PTPIPState state) {
    publish(m_ptpipState, std::move(state), &CameraController::ptpipStateChanged);
}

// Closes whatever connection is in use, installs a new transport, and goes on in callbacks:
// connect, then openPTPIPSession(), then ptpipSessionOpened(). A missing host or brand is filled
// in from the stored choices.
void CameraController::connectWiFi(std::optional<std::string> host, std::optional<std::string> brand,
                                   std::uint16_t port) {
    const std::string address = trimmed(host.value_or(ptpipHost()));
    const VendorEntry* maker = VendorRegistry::shared().byKey(brand.value_or(wifiBrand()));
    if (!maker || !maker->wifi) return;
    // Panasonic cameras are reached by their own remote, at the remote's own address.
    if (!maker->wifi->overPtpip) return m_remote.connect();
    if (address.empty()) {
        setPTPIPState(PTPIPState::failed(localized(QT_TRANSLATE_NOOP("Velmora", "Nhập địa chỉ IP của máy ảnh."))));
        return;
    }
    // The old links go before the new one is installed. Once an earlier PTP/IP link and its
    // session are dropped, a session still open with m_camera set is the USB one, and it is closed
    // next.
    dropPTPIP();
    if (m_camera && m_sessionOpen) {
        retireUsbLink();
        dropUsbLink();
        sessionDidClose();
    }
    if (m_remote.isConnected()) m_remote.disconnect();

    const auto guid = PtpipTransport::storedGUID();
    auto owned = std::make_unique<PtpipTransport>(address, port, maker->wifi->framing, kFriendlyName, guid);
    // The plain pointer is taken before ownership moves to the controller; it serves to set up the
    // callbacks and start connecting.
    PtpipTransport* link = owned.get();
    setPTPIPTransport(std::move(owned), {});
    m_wifi = link;
    // Read after the new transport is in place. The callbacks compare it with the current
    // generation, so late news from a replaced link is ignored.
    const std::uint64_t generation = m_wifiGeneration;
    setPTPIPState({PTPIPState::Kind::connecting, {}});
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi %@ (PTP/IP): đang nối %@…"), {maker->wifi->title, address}));

    // The transport's callbacks only post to the loop, so the controller's state is changed there
    // and not inside the transport. They are set before connect(), so that nothing reported early
    // is lost.
    link->onLog = [this](const std::string& text) { m_loop.post([this, text] { append(text); }); };
    link->onClosed = [this, generation](std::optional<std::string> reason) {
        m_loop.post([this, generation, reason = std::move(reason)] {
            if (generation == m_wifiGeneration && m_wifi) ptpipLinkLost(reason);
        });
    };
    link->connect(kWiFiConnectTimeout, [this, generation, link](std::optional<std::string> error) {
        // The name is read here, while the link is calling, because the link may already be
        // destroyed when the posted step runs.
        std::string name = error ? std::string() : link->cameraName();
        m_loop.post([this, generation, error = std::move(error), name = std::move(name)] {
            if (generation != m_wifiGeneration || !m_wifi) return;
            if (error) return ptpipFailed(*error);
            m_ptpipName = name;
            openPTPIPSession();
        });
    });
}

// Second step of connecting: sends OpenSession and treats a transport error, an unreadable reply
// and a refusal as failures, all through ptpipFailed().
void CameraController::openPTPIPSession() {
    const std::uint64_t generation = m_wifiGeneration;
    m_wifi->send(
        {PTP::openSession, {PTP::sessionID}, {}, {}}, kOpenSessionWait,
        [this, generation](Bytes, Bytes response, std::optional<std::string> error) {
            m_loop.post([this, generation, response = std::move(response), error = std::move(error)] {
                if (generation != m_wifiGeneration || !m_wifi) return;
                if (error) return ptpipFailed(*error);
                const auto container = PTP::Container::parse(response);
                // A camera may still hold the session of an earlier connection; its "already open"
                // answer is as good as OK.
                if (container &&
                    (container->code == PTP::responseOK || container->code == PTP::responseSessionAlreadyOpen)) {
                    setPTPIPState({PTPIPState::Kind::connected, {}});
                    append(m_ptpipName.empty()
                               ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã mở phiên qua Wi-Fi."))
                               : localized(QT_TRANSLATE_NOOP("Velmora", "Đã mở phiên qua Wi-Fi — %@."), {m_ptpipName}));
                    ptpipSessionOpened();
                    return;
                }
                ptpipFailed(
                    localized(QT_TRANSLATE_NOOP(
                                  "Velmora",
                                  "Máy ảnh không mở phiên (%@). Bật chế độ điều khiển từ xa trên máy ảnh rồi thử lại."),
                              {container ? PTP::hex(container->code) : "?"}));
            });
        });
}

// End of a connection attempt that did not reach an open session, which is why it does not call
// sessionDidClose(). The state is published last, when the transport is already gone.
void CameraController::ptpipFailed(const std::string& text) {
    append(text, true);
    if (m_wifi) setPTPIPTransport(nullptr, {});  // closes the transport
    setSessionError(text);
    setPTPIPState(PTPIPState::failed(text));
}

void CameraController::ptpipLinkLost(std::optional<std::string> reason) {
    std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Mất kết nối Wi-Fi với máy ảnh"));
    if (reason) text += ": " + *reason;
    append(text, true);
    setPTPIPTransport(nullptr, {});
    // The link can also break before the session was opened; then there is no session to close,
    // only the failed state to show.
    if (m_sessionOpen) sessionDidClose();
    setPTPIPState(PTPIPState::failed(text));
}

// Polite close: sends CloseSession and tears the link down when the camera answers or after
// kWiFiCloseWait, whichever comes first.
void CameraController::closePTPIP() {
    if (!m_wifi) return;
    const std::uint64_t generation = m_wifiGeneration;
    // Shared by the reply and the timer, which both run finish; the first one does the work and
    // the other finds the flag set.
    auto finished = std::make_shared<bool>(false);
    auto finish = [this, generation, finished] {
        if (*finished) return;
        *finished = true;
        // A new connection may have replaced this link during the wait, and it must not be torn
        // down by the old close.
        if (generation != m_wifiGeneration || !m_wifi) return;
        setPTPIPTransport(nullptr, {});
        if (m_sessionOpen) sessionDidClose();
        setPTPIPState({});
    };
    m_wifi->send({PTP::closeSession, {}, {}, {}}, kWiFiCloseWait,
                 [this, finish](Bytes, Bytes, std::optional<std::string>) { m_loop.post(finish); });
    m_loop.after(kWiFiCloseWait, finish);
}

// Immediate close without a CloseSession command or a wait. connectWiFi() needs this because it
// installs the next transport in the same call.
void CameraController::dropPTPIP() {
    if (!m_wifi) return;
    setPTPIPTransport(nullptr, {});
    if (m_sessionOpen) sessionDidClose();
    setPTPIPState({});
}

}  // namespace velmora
