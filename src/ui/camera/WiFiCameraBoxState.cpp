/*
 * Joins three sources into one panel: the camera hub with its two kinds of link, the brand list
 * and the network finder. The getters work out their answers from the hub and the finder on each
 * call, so the signals changed and finderChanged only tell the view to read again. The chosen
 * brand decides, through lumix(), whether addresses, failures and connect requests go to the
 * brand's remote or to PTP/IP. A finder exists only after appear, and its announcements fill the
 * list of found cameras and may start the one automatic connection.
 */
#include "camera/WiFiCameraBoxState.h"

namespace velmora::ui {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

WiFiCameraBoxState::Link linkOf(LumixWiFi::State::Kind kind) {
    using Kind = LumixWiFi::State::Kind;
    using Link = WiFiCameraBoxState::Link;
    switch (kind) {
    case Kind::off: return Link::Off;
    case Kind::connecting: return Link::Connecting;
    case Kind::waitingApproval: return Link::WaitingApproval;
    case Kind::connected: return Link::Connected;
    case Kind::failed: return Link::Failed;
    }
    // Reached only for a value outside the listed kinds, which then counts as no link.
    return Link::Off;
}

// PTP/IP has no approval step among its states, so this overload never gives WaitingApproval.
WiFiCameraBoxState::Link linkOf(PTPIPState::Kind kind) {
    using Kind = PTPIPState::Kind;
    using Link = WiFiCameraBoxState::Link;
    switch (kind) {
    case Kind::off: return Link::Off;
    case Kind::connecting: return Link::Connecting;
    case Kind::connected: return Link::Connected;
    case Kind::failed: return Link::Failed;
    }
    return Link::Off;
}

}  // namespace

WiFiBrandModel::WiFiBrandModel(QObject* parent)
    : QAbstractListModel(parent), m_makers(VendorRegistry::shared().wifiMakers()) {}

void WiFiBrandModel::setCurrent(const std::string& key) {
    if (key == m_current) return;
    m_current = key;
    // The old and the new current row both change, so the whole range is announced for this one
    // role. The check for an empty list keeps the last index from becoming -1.
    if (!m_makers.empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {CurrentRole});
}

int WiFiBrandModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_makers.size()); }

QVariant WiFiBrandModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The entries are held by pointer, not copied, so the registry's entries must outlive this
    // model. The label below also relies on each listed maker having its Wi-Fi part.
    const VendorEntry& maker = *m_makers[std::size_t(index.row())];
    switch (role) {
    case KeyRole: return text(maker.key);
    case LabelRole: return text(maker.wifi->title);
    case CurrentRole: return maker.key == m_current;
    default: return {};
    }
}

QHash<int, QByteArray> WiFiBrandModel::roleNames() const {
    return {{KeyRole, "brandKey"}, {LabelRole, "label"}, {CurrentRole, "current"}};
}

FoundCameraModel::FoundCameraModel(QObject* parent) : QAbstractListModel(parent) {}

void FoundCameraModel::set(std::vector<CameraFinder::Found> found, const std::string& brandLabel) {
    // The finder may announce itself without a change in its results; returning here spares the
    // view a reset. The label counts too, because cameras without a model show it as their name.
    if (found == m_found && brandLabel == m_brandLabel) return;
    beginResetModel();
    m_found = std::move(found);
    m_brandLabel = brandLabel;
    endResetModel();
}

int FoundCameraModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_found.size()); }

QVariant FoundCameraModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& camera = m_found[std::size_t(index.row())];
    switch (role) {
    case HostRole: return text(camera.host);
    case NameRole: return text(camera.model.value_or(m_brandLabel));
    default: return {};
    }
}

QHash<int, QByteArray> FoundCameraModel::roleNames() const { return {{HostRole, "host"}, {NameRole, "name"}}; }

WiFiCameraBoxState::WiFiCameraBoxState(QObject* parent) : QObject(parent) {
    // The default request goes to the hub and looks the camera up when called, so it follows later
    // setCamera calls and does nothing without a camera. setConnect replaces it.
    m_connect = [this](std::optional<std::string> host, std::optional<std::string> brand, std::uint16_t port) {
        if (m_camera) m_camera->connectWiFi(std::move(host), std::move(brand), port);
    };
}

WiFiCameraBoxState::~WiFiCameraBoxState() {
    // The callback captures this, so it is cleared before the members are torn down; an
    // announcement made while the finder is destroyed would otherwise reach a box that is going
    // away.
    if (m_finder) m_finder->onChange = nullptr;
}

void WiFiCameraBoxState::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.follow(
        {&CameraController::wifiChanged, &CameraController::ptpipStateChanged, &CameraController::wifiChoicesChanged},
        this, [this] {
            m_brands.setCurrent(m_camera ? m_camera->wifiBrand() : std::string());
            Q_EMIT changed();
        });
    // The handler above runs only on later signals, so the brand the camera already has is passed
    // on here.
    m_brands.setCurrent(camera ? camera->wifiBrand() : std::string());
    Q_EMIT changed();
}

// Switching this on does not scan by itself: appear reads the flag when it makes the finder, and
// finderAnnounced reads it when a scan ends.
void WiFiCameraBoxState::setAutoFind(bool on) {
    if (on == m_autoFind) return;
    m_autoFind = on;
    Q_EMIT changed();
}

// Only appear reads the factory, so a finder that already exists is kept.
void WiFiCameraBoxState::setFinders(CameraFinderFactory* finders) {
    if (finders == m_finders) return;
    m_finders = finders;
    Q_EMIT changed();
}

const VendorEntry* WiFiCameraBoxState::brand() const {
    return m_camera ? VendorRegistry::shared().byKey(m_camera->wifiBrand()) : nullptr;
}

// False also when there is no camera or the brand has no Wi-Fi part, so callers that branch on it
// take the PTP/IP side in those cases.
bool WiFiCameraBoxState::lumix() const {
    const VendorEntry* maker = brand();
    return maker && maker->wifi && !maker->wifi->overPtpip;
}

QString WiFiCameraBoxState::brandLabel() const {
    const VendorEntry* maker = brand();
    return maker && maker->wifi ? text(maker->wifi->title) : QString();
}

QString WiFiCameraBoxState::help() const {
    const VendorEntry* maker = brand();
    return maker ? text(wifiHelp(*maker)) : QString();
}

WiFiCameraBoxState::Link WiFiCameraBoxState::remoteLink() const {
    return m_camera ? linkOf(m_camera->wifi().state().kind) : Link::Off;
}

WiFiCameraBoxState::Link WiFiCameraBoxState::ptpipLink() const {
    return m_camera ? linkOf(m_camera->ptpipState().kind) : Link::Off;
}

QString WiFiCameraBoxState::failure() const {
    if (!m_camera) return {};
    return lumix() ? text(m_camera->wifi().state().message) : text(m_camera->ptpipState().message);
}

QString WiFiCameraBoxState::remoteModel() const {
    return m_camera ? text(m_camera->wifi().model().value_or("")) : QString();
}

QString WiFiCameraBoxState::remoteBattery() const {
    return m_camera ? text(m_camera->wifi().battery().value_or("")) : QString();
}

// A link on its way: the remote connecting or waiting for the camera's approval, or PTP/IP connecting.
bool WiFiCameraBoxState::linkBusy() const {
    // Both links are asked whatever the brand, so a link still being made under one brand counts
    // as busy after another is chosen.
    const Link remote = remoteLink();
    return remote == Link::Connecting || remote == Link::WaitingApproval || ptpipLink() == Link::Connecting;
}

// Only the remote's connection hides the picker; a connected PTP/IP link does not.
bool WiFiCameraBoxState::showsPicker() const { return !remoteConnected() && !linkBusy(); }

// The remote can be cancelled while on its way and disconnected once up; PTP/IP offers an action
// here only while connecting.
WiFiCameraBoxState::HeaderAction WiFiCameraBoxState::headerAction() const {
    if (lumix()) {
        if (remoteConnected()) return HeaderAction::Disconnect;
        const Link remote = remoteLink();
        if (remote == Link::Connecting || remote == Link::WaitingApproval) return HeaderAction::CancelRemote;
        return HeaderAction::None;
    }
    return ptpipLink() == Link::Connecting ? HeaderAction::CancelPtpip : HeaderAction::None;
}

QString WiFiCameraBoxState::host() const {
    if (!m_camera) return {};
    return lumix() ? text(m_camera->wifi().host()) : text(m_camera->ptpipHost());
}

void WiFiCameraBoxState::setHost(const QString& host) {
    // The comparison and the write both use the address of the chosen brand's link, so each kind
    // of link keeps its own.
    if (!m_camera || host == this->host()) return;
    if (lumix()) m_camera->wifi().setHost(host.toStdString());
    else m_camera->setPtpipHost(host.toStdString());
    Q_EMIT changed();
}

QString WiFiCameraBoxState::finderProblem() const {
    return m_finder && m_finder->problem() ? text(*m_finder->problem()) : QString();
}

bool WiFiCameraBoxState::showsNotFound() const {
    // Before any scan the finder is idle and empty as well, so didScan is what tells "nothing
    // found" from "not looked yet".
    return m_finder && !m_finder->scanning() && m_finder->found().empty() && !m_finder->problem() &&
           m_finder->didScan();
}

void WiFiCameraBoxState::appear() {
    // An existing finder makes a repeated call do nothing, so its results and its callback stay in
    // place.
    if (!m_camera || m_finder) return;
    const CameraFinderFactory& factory = m_finders ? *m_finders : CameraFinderFactory::shared();
    m_finder = factory.make(m_camera->mainLoop());
    m_finder->onChange = [this] { finderAnnounced(); };
    // The starting value is noted before the scan below, so that finderAnnounced sees the scan's
    // beginning and end as changes.
    m_wasScanning = m_finder->scanning();
    Q_EMIT finderChanged();
    if (m_autoFind && !remoteConnected() && !linkBusy()) scan();
}

void WiFiCameraBoxState::scan() {
    // The finder is told which kind of link the current brand uses, read at the moment of the
    // scan.
    if (m_finder) m_finder->scan(lumix());
}

void WiFiCameraBoxState::finderAnnounced() {
    // The list is refreshed on each announcement, before the view is told and before any early
    // return.
    m_found.set(m_finder->found(), brandLabel().toStdString());
    Q_EMIT finderChanged();
    const bool scanning = m_finder->scanning();
    // Only a change between scanning and idle goes further. An announcement that merely adds a
    // camera stops here, so nothing connects while more cameras may still turn up.
    if (m_wasScanning == scanning) return;
    m_wasScanning = scanning;
    // When a scan ends with one camera found, that one is connected; with none or two the choice
    // is left to the user.
    if (scanning || !m_autoFind || m_autoConnected || m_finder->found().size() != 1) return;
    // Set before connecting, so a later scan that again ends with one camera, or an announcement
    // arriving during the call, does not connect a second time.
    m_autoConnected = true;
    connectHost(m_finder->found().front().host);
}

void WiFiCameraBoxState::chooseBrand(const QString& key) {
    if (m_camera) m_camera->setWiFiBrand(key.toStdString());
    // Cameras without a model are listed under the brand's label, so the rows are rebuilt with the
    // new one.
    if (m_finder) m_found.set(m_finder->found(), brandLabel().toStdString());
}

// The address is stored on the chosen link first, because neither request below carries it: the
// remote's connect takes no arguments, and the PTP/IP request leaves host and brand empty and
// names only the port.
void WiFiCameraBoxState::connectHost(const std::string& host) {
    if (!m_camera) return;
    if (lumix()) {
        m_camera->wifi().setHost(host);
        m_camera->wifi().connect();
    } else {
        m_camera->setPtpipHost(host);
        m_connect(std::nullopt, std::nullopt, kPtpipPort);
    }
}

void WiFiCameraBoxState::connectTo(const QString& host) { connectHost(host.toStdString()); }

// Uses the address setHost has already stored, so it differs from connectHost only in not writing
// one.
void WiFiCameraBoxState::connectTyped() {
    if (!m_camera) return;
    if (lumix()) m_camera->wifi().connect();
    else m_connect(std::nullopt, std::nullopt, kPtpipPort);
}

void WiFiCameraBoxState::runHeaderAction() {
    if (!m_camera) return;
    // The action is worked out again at the click, so a link that changed since the button was
    // drawn gets the action that fits its present state.
    switch (headerAction()) {
    case HeaderAction::Disconnect:
    case HeaderAction::CancelRemote: m_camera->wifi().disconnect(); break;
    case HeaderAction::CancelPtpip: m_camera->disconnect(); break;
    case HeaderAction::None: break;
    }
}

void WiFiCameraBoxState::capture() {
    if (m_camera) m_camera->capture();
}

}  // namespace velmora::ui
