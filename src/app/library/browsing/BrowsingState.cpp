/*
 * Stores each browsing choice, announces it, and only then asks for a new visible list where the
 * choice affects it. Listeners to the first signal therefore see the new value beside the old
 * list.
 */
#include "library/BrowsingState.h"

#include <utility>

namespace velmora {

BrowsingState::BrowsingState(const PhotoCatalog& catalog) : m_catalog(catalog) {}

void BrowsingState::setSource(LibrarySource source) {
    // Compared before the move below overwrites the old source.
    const bool differs = source != m_source;
    m_source = std::move(source);
    Q_EMIT sourceChanged();
    if (differs) refreshVisible(false);
}

void BrowsingState::setFilter(LibraryFilter filter) {
    const bool differs = filter != m_filter;
    m_filter = std::move(filter);
    Q_EMIT filterChanged();
    if (differs) refreshVisible(true);
}

void BrowsingState::setSortKey(SortKey key) {
    m_sortKey = key;
    Q_EMIT sortChanged();
    // Sorting is not compared with its old value, so setting the same key again also asks for a
    // refresh.
    refreshVisible(true);
}

void BrowsingState::setSortAscending(bool ascending) {
    m_sortAscending = ascending;
    Q_EMIT sortChanged();
    refreshVisible(true);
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
