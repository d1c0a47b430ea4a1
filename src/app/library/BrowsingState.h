#pragma once

#include "library/Browsing.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct Album;
class Library;
class PhotoItem;
using PhotoRef = std::shared_ptr<PhotoItem>;

// What the grid browses and how it shows it: the source, the filter, the sort, the cell size and
// the column count, and the visible list they make of the catalog's photos. Each assignment is
// announced (also of an equal value); a new source, filter or sort then refreshes the visible list.
class BrowsingState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText NOTIFY filterChanged)
    Q_PROPERTY(int minRating READ minRating NOTIFY filterChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(double thumbSize READ thumbSize WRITE setThumbSize NOTIFY thumbSizeChanged)
    Q_PROPERTY(int gridColumns READ gridColumns WRITE setGridColumns NOTIFY gridColumnsChanged)

public:
    explicit BrowsingState(Library& library);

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
    // Recomputes `visible` from source, filter, sort and burst stacking, marking blurry burst
    // frames on the way, and keeps the current photo and the selection inside the new list.
    // keepCurrent: keep the current photo when it stays visible, else move to its nearest
    // visible neighbour; false always moves to the default photo of the list.
    void refreshVisible(bool keepCurrent);
    // Photos or albums changed since the last refresh of `visible`.
    bool visibleStale() const { return m_visibleStale; }
    void markVisibleStale() { m_visibleStale = true; }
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

private:
    QString filterText() const { return QString::fromStdString(m_filter.text); }
    int minRating() const { return int(m_filter.minRating); }

    Library& m_library;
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
