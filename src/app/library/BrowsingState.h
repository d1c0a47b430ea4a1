#pragma once

#include "library/Browsing.h"

#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

// What the grid browses and how it shows it: the source, the filter, the sort, the cell size and
// the column count. Each assignment is announced (also of an equal value); a new source, filter or
// sort then refreshes the library's visible list.
class BrowsingState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText NOTIFY filterChanged)
    Q_PROPERTY(int minRating READ minRating NOTIFY filterChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(double thumbSize READ thumbSize WRITE setThumbSize NOTIFY thumbSizeChanged)
    Q_PROPERTY(int gridColumns READ gridColumns WRITE setGridColumns NOTIFY gridColumnsChanged)

public:
    // Refreshes the library's visible list (keeping the current photo, or not) after a change.
    using RefreshVisible = std::function<void(bool keepCurrent)>;
    explicit BrowsingState(RefreshVisible refreshVisible);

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

Q_SIGNALS:
    void sourceChanged();
    void filterChanged();
    void sortChanged();
    void thumbSizeChanged();
    void gridColumnsChanged();

private:
    QString filterText() const { return QString::fromStdString(m_filter.text); }
    int minRating() const { return int(m_filter.minRating); }

    RefreshVisible m_refreshVisible;
    LibrarySource m_source;
    LibraryFilter m_filter;
    SortKey m_sortKey = SortKey::CaptureDate;
    bool m_sortAscending = true;
    double m_thumbSize = 170;
    int m_gridColumns = 6;
};

}  // namespace velmora
