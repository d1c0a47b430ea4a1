#include "library/BrowsingState.h"

namespace velmora {

void BrowsingState::setSource(LibrarySource source) {
    m_source = std::move(source);
    Q_EMIT sourceChanged();
}

void BrowsingState::setFilter(LibraryFilter filter) {
    m_filter = std::move(filter);
    Q_EMIT filterChanged();
}

void BrowsingState::setSortKey(SortKey key) {
    m_sortKey = key;
    Q_EMIT sortChanged();
}

void BrowsingState::setSortAscending(bool ascending) {
    m_sortAscending = ascending;
    Q_EMIT sortChanged();
}

void BrowsingState::setThumbSize(double size) {
    m_thumbSize = size;
    Q_EMIT thumbSizeChanged();
}

void BrowsingState::setGridColumns(int columns) {
    m_gridColumns = columns;
    Q_EMIT gridColumnsChanged();
}

}  // namespace velmora
