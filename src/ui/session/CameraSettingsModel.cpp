/*
 * Turns the camera's settings into list rows for QML and sends the user's picks back. rebuild()
 * derives all rows afresh, compares them with the stored ones and announces the difference.
 * choose() and step() leave the stored rows alone and only call the hub, whose signals lead back
 * to rebuild(). The choices of a row live in a model of their own, found by maker flag and code,
 * which outlives the row.
 */
#include "session/CameraSettingsModel.h"

#include "kit/QtText.h"
#include "util/Localized.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {
namespace {

std::vector<CameraSettingRow> makerRows(const CameraController& camera) {
    std::vector<CameraSettingRow> rows;
    // The fixed list sets the row order, so rows keep their places between rebuilds and the
    // comparison of codes in rebuild() can match them. Settings the camera has not reported are
    // skipped.
    for (const RemoteSetting setting : allRemoteSettings) {
        const auto found = camera.settings().find(settingKey(setting));
        if (found == camera.settings().end()) continue;
        CameraSettingRow row;
        row.maker = true;
        row.code = settingKey(setting);
        row.title = QString::fromStdString(title(setting));
        row.value = QString::fromStdString(camera.format(setting, found->second.current));
        row.readOnly = camera.isReadOnly(setting);
        row.canStep = camera.canStep(setting);
        // Without choices a read-only row has no menu, and choose() finds no index in it to send.
        if (!row.readOnly)
            for (const std::uint32_t value : camera.choices(setting))
                row.choices.push_back(
                    {QString::fromStdString(camera.format(setting, value)), value, value == found->second.current});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CameraSettingRow> standardRows(const CameraController& camera) {
    std::vector<CameraSettingRow> rows;
    for (const PTP::Prop prop : PTP::allProps) {
        if (prop == PTP::Prop::battery) continue;  // the info card shows it
        const auto found = camera.properties().find(std::uint16_t(prop));
        if (found == camera.properties().end()) continue;
        const PTP::PropDesc& desc = found->second;
        // maker and canStep keep their default of false, so step() ignores these rows.
        CameraSettingRow row;
        row.code = std::uint16_t(prop);
        row.title = QString::fromStdString(PTP::title(prop));
        row.value = QString::fromStdString(PTP::format(prop, desc.current));
        row.readOnly = !desc.writable;
        if (desc.writable)
            for (const std::int64_t value : desc.values)
                row.choices.push_back({QString::fromStdString(PTP::format(prop, value)), value, value == desc.current});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

CameraSettingsModel::CameraSettingsModel(QObject* parent) : QAbstractListModel(parent) {}

void CameraSettingsModel::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    // Each of these signals triggers a full rebuild. A new row value or status text that depends
    // on another fact of the hub needs its signal here, or the view goes stale.
    m_camera.follow({&CameraController::lumixChanged, &CameraController::propertiesChanged,
                     &CameraController::deviceInfoChanged, &CameraController::sessionOpenChanged,
                     &CameraController::vendorProblemChanged, &CameraController::cameraChanged},
                    this, &CameraSettingsModel::rebuild);
    // Runs at once, since a new hub may already hold settings and a null one must clear the old
    // rows. Listeners to cameraChanged() then find rows that match the new camera.
    rebuild();
    Q_EMIT cameraChanged();
}

std::vector<CameraSettingRow> CameraSettingsModel::build(const CameraController& camera) {
    auto rows = makerRows(camera);
    // The two kinds are not mixed: a single maker row leaves out the standard properties. kind()
    // relies on this when it looks at the first row only.
    return rows.empty() ? standardRows(camera) : rows;
}

RowsModel& CameraSettingsModel::choicesOf(bool maker, std::uint32_t code) {
    // A new key gets an empty pointer, filled just below. Nothing erases entries, so a model
    // already handed to QML stays valid after its row has gone.
    auto& model = m_choices[{maker, code}];
    if (!model)
        model = std::make_unique<RowsModel>(QList<RowsModel::Role>{"label", "current"}, QStringLiteral("place"), this);
    return *model;
}

void CameraSettingsModel::rebuild() {
    auto rows = m_camera ? build(*m_camera) : std::vector<CameraSettingRow>{};
    // The choice models are filled before the rows are announced, because a view may ask for
    // ChoicesRole during the reset and data() finds only models that already exist. The place of a
    // choice is the number appended before it, so the third has place 2, which is the index
    // choose() expects; it stays unique even when two labels are equal.
    for (const CameraSettingRow& row : rows) {
        QVariantList choices;
        for (const auto& choice : row.choices)
            choices.append(QVariantMap{{QStringLiteral("place"), choices.size()},
                                       {QStringLiteral("label"), choice.label},
                                       {QStringLiteral("current"), choice.current}});
        choicesOf(row.maker, row.code).setRows(choices);
    }
    // Compares length, order and codes, but not values. A changed ISO value therefore updates one
    // row and keeps the view's delegates, while a setting that appears or disappears causes a
    // reset.
    const bool sameCodes = std::ranges::equal(
        rows, m_rows, [](const auto& a, const auto& b) { return a.code == b.code && a.maker == b.maker; });
    if (!sameCodes) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    } else {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == m_rows[i]) continue;
            m_rows[i] = std::move(rows[i]);
            // No roles are named, so views read all roles of the row again.
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    // Sent even when no row differs, because the identity, the status text and canRefresh depend
    // on the hub and not on the rows.
    Q_EMIT changed();
}

CameraSettingsModel::Kind CameraSettingsModel::kind() const {
    if (m_rows.empty()) return Kind::Status;
    return m_rows.front().maker ? Kind::Maker : Kind::Standard;
}

QString CameraSettingsModel::identity() const {
    if (!m_camera || !m_camera->deviceInfo()) return {};
    const auto& info = *m_camera->deviceInfo();
    return QString::fromStdString(info.manufacturer + " " + info.model);
}

QString CameraSettingsModel::statusText() const {
    // canRefresh() is true only with a hub set, so the pointer needs no test of its own here. A
    // vendor problem takes precedence over the text about reading.
    if (canRefresh() && m_camera->vendorProblem()) return QString::fromStdString(*m_camera->vendorProblem());
    if (canRefresh())
        return say(QT_TRANSLATE_NOOP(
            "Velmora", "Đang đọc thông số… Nếu vẫn trống, mở “Kiểm tra kết nối” › Dò thuộc tính và gửi nhật ký."));
    return say(QT_TRANSLATE_NOOP(
        "Velmora", "Kết nối máy ảnh để chỉnh tốc độ, khẩu độ, ISO, bù sáng, cân bằng trắng ngay trong app."));
}

bool CameraSettingsModel::statusIsWarning() const { return canRefresh() && m_camera->vendorProblem().has_value(); }

void CameraSettingsModel::setPollSettings(bool on) {
    // Returning on an equal value keeps a QML binding that writes the flag back from signalling
    // again.
    if (!m_camera || on == m_camera->pollSettings()) return;
    m_camera->setPollSettings(on);
    Q_EMIT changed();  // a plain flag of the hub, which announces nothing
}

void CameraSettingsModel::refresh() {
    if (!canRefresh()) return;
    // Both sources are asked, because build() may take its rows from either.
    m_camera->refreshLumix(false);
    m_camera->refreshProperties();
}

void CameraSettingsModel::choose(int row, int index) {
    // Row and index come from the view and may be older than the latest rebuild, so both are
    // checked against the current rows.
    if (!m_camera || row < 0 || row >= count()) return;
    const CameraSettingRow& setting = m_rows[std::size_t(row)];
    if (index < 0 || index >= int(setting.choices.size())) return;
    // Copied out of the row: if the hub signals during the call, rebuild() may replace the rows
    // and leave the reference dangling.
    const std::int64_t value = setting.choices[std::size_t(index)].value;
    if (setting.maker) {
        // The cast loses nothing, as maker choices were 32-bit values before they were widened for
        // the shared Choice type. A key that maps to no setting sends nothing.
        if (const auto prop = remoteSettingFromKey(setting.code)) m_camera->setLumix(*prop, std::uint32_t(value));
    } else if (const auto prop = PTP::propFromCode(std::uint16_t(setting.code))) {
        m_camera->setProperty(*prop, value);
    }
}

void CameraSettingsModel::step(int row, int by) {
    if (!m_camera || row < 0 || row >= count()) return;
    const CameraSettingRow& setting = m_rows[std::size_t(row)];
    if (!setting.maker || !setting.canStep) return;
    if (const auto prop = remoteSettingFromKey(setting.code)) m_camera->stepLumix(*prop, by);
}

// A flat list: a valid parent is a row, and rows have no children.
int CameraSettingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CameraSettingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const CameraSettingRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case CodeRole: return QString::asprintf("0x%X", row.code);
    case MakerRole: return row.maker;
    case TitleRole: return row.title;
    case ValueRole: return row.value;
    case ReadOnlyRole: return row.readOnly;
    case CanStepRole: return row.canStep;
    case HasMenuRole: return !row.choices.empty();
    case ChoicesRole: {
        const auto found = m_choices.find({row.maker, row.code});
        // The map keeps ownership; the view gets a plain pointer.
        return found == m_choices.end() ? QVariant() : QVariant::fromValue(found->second.get());
    }
    default: return {};
    }
}

QHash<int, QByteArray> CameraSettingsModel::roleNames() const {
    return {{CodeRole, "code"},         {MakerRole, "maker"},     {TitleRole, "title"},     {ValueRole, "value"},
            {ReadOnlyRole, "readOnly"}, {CanStepRole, "canStep"}, {HasMenuRole, "hasMenu"}, {ChoicesRole, "choices"}};
}

}  // namespace velmora::ui
