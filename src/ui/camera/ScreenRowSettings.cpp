/*
 * Picks and orders the camera settings that one of two indicator rows shows, as a sorting filter
 * over a settings model. The filter lets through the first source row of each role listed for the
 * chosen row, and the sort follows that same list, so both lean on rank(). A change of row or of
 * the source's content filters and sorts again. Structural changes of the result are then
 * announced through idsChanged().
 */
#include "camera/ScreenRowSettings.h"

#include "camera/RemoteSettingsModel.h"

#include <algorithm>

namespace velmora::ui {

using Role = RemoteSettingRow::Role;

ScreenRowSettings::ScreenRowSettings(QObject* parent) : QSortFilterProxyModel(parent) {
    // The dynamic setting keeps the order up to date only once a sort column is set, so sort(0) is
    // needed even though there is just one column.
    setDynamicSortFilter(true);
    sort(0);
    // ids() is built afresh on each read, so these signals are what tells a binding to read it
    // again.
    const auto announce = [this] { Q_EMIT idsChanged(); };
    connect(this, &QAbstractItemModel::rowsInserted, this, announce);
    connect(this, &QAbstractItemModel::rowsRemoved, this, announce);
    connect(this, &QAbstractItemModel::rowsMoved, this, announce);
    connect(this, &QAbstractItemModel::modelReset, this, announce);
    connect(this, &QAbstractItemModel::layoutChanged, this, announce);
}

QStringList ScreenRowSettings::ids() const {
    QStringList ids;
    for (int row = 0; row < rowCount(); ++row) ids << index(row, 0).data(RemoteSettingsModel::SettingIdRole).toString();
    return ids;
}

const std::vector<Role>& ScreenRowSettings::roles(Row row) {
    static const std::vector<Role> top{Role::PhotoStyle, Role::Quality, Role::Focus,
                                       Role::AfArea,     Role::Drive,   Role::WhiteBalance};
    static const std::vector<Role> bottom{Role::Mode,     Role::Metering, Role::Shutter,
                                          Role::Aperture, Role::Exposure, Role::Iso};
    return row == Row::Top ? top : bottom;
}

ScreenRowSettings::Style ScreenRowSettings::style(Role role) {
    switch (role) {
    case Role::Shutter:
    case Role::Aperture:
    case Role::Exposure:
    case Role::Iso: return Style::Exposure;
    case Role::Quality:
    case Role::Focus:
    case Role::Drive:
    case Role::Mode: return Style::Boxed;
    default: return Style::Plain;
    }
}

QVariant ScreenRowSettings::data(const QModelIndex& index, int role) const {
    // The two roles added here are worked out from the setting's own role; anything else passes
    // straight through to the source.
    if (role != StyleRole && role != IsoRole) return QSortFilterProxyModel::data(index, role);
    const Role settingRole = QSortFilterProxyModel::data(index, RemoteSettingsModel::RoleRole).value<Role>();
    if (role == IsoRole) return settingRole == Role::Iso;
    return int(style(settingRole));
}

QHash<int, QByteArray> ScreenRowSettings::roleNames() const {
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(StyleRole, "indicatorStyle");
    names.insert(IsoRole, "iso");
    return names;
}

// Whether a row shows depends on the rows before it (the first of a role wins), so any change of
// the source is filtered again whole.
void ScreenRowSettings::setSourceModel(QAbstractItemModel* source) {
    // Connections to the former source go first, or its later changes would still refilter this
    // model.
    for (const auto& connection : m_sourceConnections) disconnect(connection);
    m_sourceConnections.clear();
    // The base class connects to the source before the refilter handlers below do, so its row
    // mapping is already up to date when they run.
    QSortFilterProxyModel::setSourceModel(source);
    if (!source) return;
    const auto refilter = [this] { invalidate(); };
    m_sourceConnections = {connect(source, &QAbstractItemModel::rowsInserted, this, refilter),
                           connect(source, &QAbstractItemModel::rowsRemoved, this, refilter),
                           connect(source, &QAbstractItemModel::dataChanged, this, refilter),
                           connect(source, &QAbstractItemModel::modelReset, this, refilter)};
}

void ScreenRowSettings::setRow(Row row) {
    if (row == m_row) return;
    m_row = row;
    invalidate();
    Q_EMIT rowChanged();
}

std::optional<Role> ScreenRowSettings::roleAt(int sourceRow) const {
    const QVariant role = sourceModel()->index(sourceRow, 0).data(RemoteSettingsModel::RoleRole);
    if (!role.isValid()) return std::nullopt;
    return role.value<Role>();
}

// Position of the role in the current row's list, or the list's size when it is absent. In the top
// row Focus gives 2 and Iso gives 6, which filterAcceptsRow() reads as not shown.
int ScreenRowSettings::rank(Role role) const {
    const auto& order = roles(m_row);
    return int(std::find(order.begin(), order.end(), role) - order.begin());
}

bool ScreenRowSettings::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto role = roleAt(sourceRow);
    if (!role || rank(*role) == int(roles(m_row).size())) return false;
    for (int earlier = 0; earlier < sourceRow; ++earlier)  // two settings of one role: the first
        if (roleAt(earlier) == role) return false;
    return true;
}

// Accepted rows have distinct roles that are in the list, so their ranks differ and the order is
// unambiguous.
bool ScreenRowSettings::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return rank(left.data(RemoteSettingsModel::RoleRole).value<Role>()) <
           rank(right.data(RemoteSettingsModel::RoleRole).value<Role>());
}

}  // namespace velmora::ui
