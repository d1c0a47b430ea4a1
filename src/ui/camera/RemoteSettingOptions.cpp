/*
 * Copies one row out of the settings model and serves its options as a list. A rebuild, another
 * model or another id leads to follow, which looks the row up again and announces how it differs
 * from the held copy. Picks and steps go to the model and leave the copy alone.
 */
#include "camera/RemoteSettingOptions.h"

namespace velmora::ui {

RemoteSettingOptions::RemoteSettingOptions(QObject* parent) : QAbstractListModel(parent) {}

void RemoteSettingOptions::setSettings(RemoteSettingsModel* settings) {
    if (settings == m_settings) return;
    disconnect(m_rebuilt);
    m_settings = settings;
    if (settings) m_rebuilt = connect(settings, &RemoteSettingsModel::rebuilt, this, &RemoteSettingOptions::follow);
    follow();
    Q_EMIT settingsChanged();
}

void RemoteSettingOptions::setSettingId(const QString& id) {
    if (id == m_settingId) return;
    m_settingId = id;
    follow();
    Q_EMIT settingIdChanged();
}

void RemoteSettingOptions::follow() {
    const RemoteSettingRow* found = m_settings ? m_settings->row(m_settingId.toStdString()) : nullptr;
    // A copy, because the model's next rebuild may replace the row behind the pointer, and because
    // the old state is needed for the comparison.
    std::optional<RemoteSettingRow> row = found ? std::optional(*found) : std::nullopt;
    if (row == m_row) return;
    // With equal option counts the list keeps its rows and dataChanged is enough. Going from 5
    // options to 6, or to no row, needs a reset. Both flags are taken here, before m_row is moved
    // from.
    const bool sameOptions = row && m_row && row->options.size() == m_row->options.size();
    const bool moved = row && m_row && row->value != m_row->value;
    if (sameOptions) {
        const auto before = std::move(m_row);
        m_row = std::move(row);
        for (std::size_t i = 0; i < m_row->options.size(); ++i)
            if (m_row->options[i] != before->options[i]) Q_EMIT dataChanged(index(int(i)), index(int(i)));
    } else {
        beginResetModel();
        m_row = std::move(row);
        endResetModel();
    }
    Q_EMIT changed();
    // Comes last, so a handler already reads the new value and options.
    if (moved) Q_EMIT valueMoved();
}

int RemoteSettingOptions::currentIndex() const {
    const auto current = m_row ? m_row->currentOption() : std::nullopt;
    return current ? int(*current) : -1;
}

void RemoteSettingOptions::apply(int index) {
    if (m_settings) m_settings->apply(m_settingId, index);
}

void RemoteSettingOptions::step(int by) {
    if (m_settings) m_settings->step(m_settingId, by);
}

int RemoteSettingOptions::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RemoteSettingOptions::data(const QModelIndex& index, int role) const {
    if (!m_row || !index.isValid() || index.row() >= count()) return {};
    const auto& option = m_row->options[std::size_t(index.row())];
    switch (role) {
    case LabelRole: return QString::fromStdString(option.label);
    case CurrentRole: return option.current;
    case ZeroMarkRole: return isZeroMark(m_row->role, option.label);
    default: return {};
    }
}

QHash<int, QByteArray> RemoteSettingOptions::roleNames() const {
    return {{LabelRole, "label"}, {CurrentRole, "current"}, {ZeroMarkRole, "zeroMark"}};
}

}  // namespace velmora::ui
