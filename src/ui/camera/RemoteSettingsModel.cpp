/*
 * Builds a list of setting rows from the connected camera and sends picks and steps back over the
 * same kind of link. The camera's signals lead to rebuild, which makes all rows afresh, compares
 * them with the held ones and tells views about the difference. Views and RemoteSettingOptions
 * then read the result by position or id. Picks and steps do not touch the rows themselves, so a
 * new value appears only when the camera's state is read again.
 */
#include "camera/RemoteSettingsModel.h"

#include "tethering/CameraController.h"

#include <charconv>

namespace velmora::ui {
namespace {

std::vector<RemoteSettingRow> wifiRows(const LumixWiFi& wifi) {
    std::vector<RemoteSettingRow> rows;
    for (const WiFiSetting& setting : wifi.settings()) {
        RemoteSettingRow row;
        row.id = setting.id;
        row.title = setting.title;
        row.value = setting.current ? LumixWiFi::label(setting.id, *setting.current) : "–";
        const auto current = setting.currentIndex();
        // Each option keeps the camera's own notation beside its label, since apply sends back the
        // notation and not the label. The USB value stays 0 and is not read on this link.
        for (std::size_t i = 0; i < setting.values.size(); ++i)
            row.options.push_back(
                {LumixWiFi::label(setting.id, setting.values[i]), current == i, setting.values[i], 0});
        row.canStep = !setting.values.empty();
        row.role = wifiRole(setting.id);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RemoteSettingRow> usbRows(const CameraController& camera) {
    std::vector<RemoteSettingRow> rows;
    for (const RemoteSetting setting : allRemoteSettings) {
        const auto entry = camera.settings().find(settingKey(setting));
        if (entry == camera.settings().end()) continue;  // not reported by the camera
        const std::uint32_t current = entry->second.current;
        RemoteSettingRow row;
        // usbSetting parses this decimal text back into the key, so the two must change together.
        row.id = std::to_string(settingKey(setting));
        row.title = title(setting);
        row.value = camera.format(setting, current);
        // A read-only setting still gets a row showing its value, but without options there is
        // nothing for apply to pick.
        if (!camera.isReadOnly(setting))
            for (const std::uint32_t value : camera.choices(setting))
                row.options.push_back({camera.format(setting, value), value == current, {}, value});
        row.canStep = camera.canStep(setting);
        row.role = usbRole(settingKey(setting));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The maker setting of a USB row's id (its decimal key).
std::optional<RemoteSetting> usbSetting(const std::string& id) {
    std::uint32_t key = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), key);
    // The whole id must be digits that fit 32 bits: "12x" stops at the x and gives none, as does a
    // Wi-Fi name such as "iso".
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return remoteSettingFromKey(key);
}

std::vector<std::string> idsOf(const std::vector<RemoteSettingRow>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.id);
    return ids;
}

}  // namespace

RemoteSettingsModel::RemoteSettingsModel(QObject* parent) : QAbstractListModel(parent) {}

void RemoteSettingsModel::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.follow(
        {&CameraController::lumixChanged, &CameraController::wifiChanged, &CameraController::sessionOpenChanged,
         &CameraController::deviceInfoChanged, &CameraController::propertiesChanged, &CameraController::cameraChanged},
        this, &RemoteSettingsModel::rebuild);
    // Runs before cameraChanged, so its handlers find the new camera's rows, or an empty list when
    // the camera is null.
    rebuild();
    Q_EMIT cameraChanged();
}

std::vector<RemoteSettingRow> RemoteSettingsModel::build(const CameraController& camera) {
    // The same test picks the link in apply and step, because a row's id and raw values have
    // meaning only on the link they were built for.
    return camera.liveViewOverWiFi() ? wifiRows(camera.wifi()) : usbRows(camera);
}

void RemoteSettingsModel::rebuild() {
    std::vector<RemoteSettingRow> rows = m_camera ? build(*m_camera) : std::vector<RemoteSettingRow>();
    // Order counts as well as content: if "iso" and "focal" stay in place and only the ISO value
    // differs, one dataChanged goes out, but if they swap places the list is reset. Equal id lists
    // also have equal lengths, so the index fits both.
    if (idsOf(rows) == idsOf(m_rows)) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == m_rows[i]) continue;
            m_rows[i] = std::move(rows[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    } else {
        // Compared now, because the old size is lost once m_rows is replaced.
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges) Q_EMIT countChanged();
    }
    // Sent after the rows are in place, as RemoteSettingOptions looks its row up again on this
    // signal.
    Q_EMIT rebuilt();
}

// The pointer leads into m_rows and holds only until the next rebuild; copy the row to keep it
// longer.
const RemoteSettingRow* RemoteSettingsModel::row(const std::string& id) const {
    for (const auto& row : m_rows)
        if (row.id == id) return &row;
    return nullptr;
}

int RemoteSettingsModel::indexOf(const QString& id) const {
    const std::string key = id.toStdString();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == key) return int(i);
    return -1;
}

void RemoteSettingsModel::apply(const QString& id, int index) {
    const RemoteSettingRow* found = row(id.toStdString());
    if (!m_camera || !found || index < 0 || std::size_t(index) >= found->options.size()) return;
    const auto& option = found->options[std::size_t(index)];
    if (m_camera->liveViewOverWiFi()) return m_camera->wifi().set(found->id, option.wifiValue);
    // An id that does not parse to a known maker setting sends nothing.
    if (const auto setting = usbSetting(found->id)) m_camera->setLumix(*setting, option.usbValue);
}

void RemoteSettingsModel::step(const QString& id, int by) {
    const RemoteSettingRow* found = row(id.toStdString());
    // Unlike apply, this needs no options: a USB row may be read-only or list no choices, and
    // canStep alone decides.
    if (!m_camera || !found || !found->canStep) return;
    if (m_camera->liveViewOverWiFi()) return m_camera->wifi().step(found->id, by);
    if (const auto setting = usbSetting(found->id)) m_camera->stepLumix(*setting, by);
}

int RemoteSettingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RemoteSettingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const RemoteSettingRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case SettingIdRole: return QString::fromStdString(row.id);
    case TitleRole: return QString::fromStdString(row.title);
    case ValueRole: return QString::fromStdString(row.value);
    // Shortened on each read, while the row keeps the full text: a shutter value of "1/250" gives
    // "250" here and stays "1/250" under ValueRole.
    case CameraTextRole: return QString::fromStdString(cameraText(row.role, row.value));
    case RoleRole: return QVariant::fromValue(row.role);
    case CanStepRole: return row.canStep;
    case HasOptionsRole: return !row.options.empty();
    case EnabledRole: return row.canStep || !row.options.empty();
    default: return {};
    }
}

QHash<int, QByteArray> RemoteSettingsModel::roleNames() const {
    return {{SettingIdRole, "settingId"},   {TitleRole, "title"},      {ValueRole, "value"},
            {CameraTextRole, "cameraText"}, {RoleRole, "settingRole"}, {CanStepRole, "canStep"},
            {HasOptionsRole, "hasOptions"}, {EnabledRole, "enabled"}};
}

}  // namespace velmora::ui
