/*
 * Serves title, detail and check mark of a flat list to QML, and lets setRows() compare new rows
 * with the stored ones to decide what to announce.
 */
#include "session/ChoiceList.h"

namespace velmora::ui {

ChoiceList::ChoiceList(QObject* parent) : QAbstractListModel(parent) {}

int ChoiceList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ChoiceList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case TitleRole: return row.title;
    case DetailRole: return row.detail;
    case CheckedRole: return row.checked;
    default: return {};
    }
}

QHash<int, QByteArray> ChoiceList::roleNames() const {
    return {{TitleRole, "title"}, {DetailRole, "detail"}, {CheckedRole, "checked"}};
}

void ChoiceList::setRows(std::vector<Row> rows) {
    // Only a changed count resets the model, which makes views rebuild their delegates. Three rows
    // replaced by three quite different ones are updated in place.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i]) continue;
        // Stored before the signal, because views read data() again while it is being emitted.
        m_rows[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

}  // namespace velmora::ui
