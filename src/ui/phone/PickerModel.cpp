/*
 * Presents a list of picker options to QML, reports the chosen row and runs an option's action.
 * setOptions() replaces the whole list, but tells views of a mere data change when key and ids are
 * the same, so they can keep their items.
 */
#include "phone/PickerModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

int PickerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const PickOption& option = m_options[std::size_t(index.row())];
    switch (role) {
    case Id: return option.id;
    case Label: return QCoreApplication::translate("PhoneTiles", option.label.toUtf8().constData());
    case IsOn: return option.isOn;
    case IsNone: return option.none;
    // Transparent stands in for a missing colour; HasSwatch tells that apart from an option that
    // really is transparent.
    case Swatch: return option.color.value_or(QColor(Qt::transparent));
    case HasSwatch: return option.color.has_value();
    case Icon: return option.icon;
    case ArtKey: return option.artKey;
    case Art: return option.art;
    case HasArt: return !option.art.isEmpty();
    default: return {};
    }
}

QHash<int, QByteArray> PickerModel::roleNames() const {
    return {{Id, "optionId"},         {Label, "label"}, {IsOn, "isOn"},     {IsNone, "isNone"}, {Swatch, "swatch"},
            {HasSwatch, "hasSwatch"}, {Icon, "icon"},   {ArtKey, "artKey"}, {Art, "art"},       {HasArt, "hasArt"}};
}

void PickerModel::setOptions(QString key, std::vector<PickOption> options) {
    // Ids are compared position by position, so the same options in another order count as new
    // rows. This has to happen before the key and options are moved from.
    const bool sameRows = key == m_key && options.size() == m_options.size() &&
                          std::equal(options.begin(), options.end(), m_options.begin(),
                                     [](const PickOption& a, const PickOption& b) { return a.id == b.id; });
    m_key = std::move(key);
    if (sameRows) {
        m_options = std::move(options);
        // An empty list has no first or last row to name in the signal.
        if (!m_options.empty()) Q_EMIT dataChanged(this->index(0), this->index(count() - 1));
    } else {
        beginResetModel();
        m_options = std::move(options);
        endResetModel();
    }
    // Sent on both paths, since the chosen row can move while the ids stay the same.
    Q_EMIT changed();
}

int PickerModel::chosenRow() const {
    const auto it = std::find_if(m_options.begin(), m_options.end(), [](const PickOption& o) { return o.isOn; });
    // If several options are on, the first one counts; -1 means none is.
    return it == m_options.end() ? -1 : int(it - m_options.begin());
}

void PickerModel::choose(int row) {
    if (row < 0 || row >= count()) return;
    // The action may rebuild this list; run a copy.
    const std::function<void()> action = m_options[std::size_t(row)].action;
    if (action) action();
}

}  // namespace velmora::ui
