/*
 * Answers the list's role queries from stored entries, which show() replaces as a whole inside a
 * model reset.
 */
#include "export/OriginalsSources.h"

namespace velmora::ui {

QVariant OriginalsSources::data(const QModelIndex& index, int role) const {
    // Entries are indexed directly below, so an invalid or outdated row has to stop here.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Entry& entry = m_entries[std::size_t(index.row())];
    switch (role) {
    case PathRole: return QString::fromStdString(entry.path.string());
    case NameRole: return entry.name;
    case DetailRole: return entry.detail;
    case OnRole: return entry.on;
    case CardRole: return entry.card;
    }
    return {};
}

void OriginalsSources::show(std::vector<Entry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

}  // namespace velmora::ui
