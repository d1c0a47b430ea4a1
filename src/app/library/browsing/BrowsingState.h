#pragma once

#include "library/Browsing.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct Album;
class PhotoCatalog;
class PhotoItem;
using PhotoRef = std::shared_ptr<PhotoItem>;

// What the grid browses and how it shows it: the source, the filter, the sort, the cell size and
// the column count, and the visible list they make of the catalog's photos. Each assignment is
// announced (also of an equal value); a new source, filter or sort then asks for a new visible list.
class BrowsingState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText NOTIFY filterChanged)
    Q_PROPERTY(int minRating READ minRating NOTIFY filterChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(double thumbSize READ thumbSize WRITE setThumbSize NOTIFY thumbSizeChanged)
    Q_PROPERTY(int gridColumns READ gridColumns WRITE setGridColumns NOTIFY gridColumnsChanged)

public:
    // Browses the photos and albums of `catalog`, which outlives it.
    explicit BrowsingState(const PhotoCatalog& catalog);

    const LibrarySource& source() const { return m_source; }
    // A new source moves to the default photo of its list.
    void setSource(LibrarySource source);
    const LibraryFilter& filter() const { return m_filter; }
    // A new filter keeps the current photo when it stays visible.
    void setFilter(LibraryFilter filter);
    SortKey sortKey() const { return m_sortKey; }
    void setSortKey(SortKey key);
    bool sortAscending() const { return m_sortAscending; }
    void setSortAscending(bool ascending);
    // The grid's cell size in points and the columns it shows (arrow keys step by a row).
    double thumbSize() const { return m_thumbSize; }
    void setThumbSize(double size);
    int gridColumns() const { return m_gridColumns; }
    void setGridColumns(int columns);

    const std::vector<PhotoRef>& visible() const { return m_visible; }
    // Asks for `visible` to be recomputed from source, filter, sort and burst stacking, with the
    // current photo and the selection kept inside the new list (the library's visible-list flow
    // answers at once). keepCurrent: keep the current photo when it stays visible, else move to
    // its nearest visible neighbour; false always moves to the default photo of the list.
    void refreshVisible(bool keepCurrent) { Q_EMIT refreshWanted(keepCurrent); }
    // The candidates that pass the filter (every flag in the picks and rejected lists), sorted.
    std::vector<PhotoRef> filteredSorted(const std::vector<PhotoRef>& candidates) const;
    // Shows a new visible list, announced; returns the one it replaces.
    std::vector<PhotoRef> replaceVisible(std::vector<PhotoRef> list);
    // Photos or albums changed since the last refresh of `visible`.
    bool visibleStale() const { return m_visibleStale; }
    void markVisibleStale() { m_visibleStale = true; }
    void markVisibleFresh() { m_visibleStale = false; }
    // The candidates of a source, before filter and sort.
    std::vector<PhotoRef> photos(const LibrarySource& source) const;
    // The projects, newest first by the later of touched and created.
    std::vector<Album> sessions() const;
    // The album the grid browses (of any kind); none unless the source is an album.
    const Album* currentProject() const;
    const Album* activeSession() const;
    std::string title(const LibrarySource& source) const;

Q_SIGNALS:
    void sourceChanged();
    void filterChanged();
    void sortChanged();
    void thumbSizeChanged();
    void gridColumnsChanged();
    void visibleChanged();
    void refreshWanted(bool keepCurrent);

private:
    QString filterText() const { return QString::fromStdString(m_filter.text); }
    int minRating() const { return int(m_filter.minRating); }

    const PhotoCatalog& m_catalog;
    LibrarySource m_source;
    LibraryFilter m_filter;
    SortKey m_sortKey = SortKey::CaptureDate;
    bool m_sortAscending = true;
    double m_thumbSize = 170;
    int m_gridColumns = 6;
    std::vector<PhotoRef> m_visible;
    bool m_visibleStale = true;
};

}  // namespace velmora
