/*
 * Connects the grid's cells, which name photos by id string, with the library parts. Cell actions
 * first turn the id into a photo through `photoOf` and then hand it to the part concerned; if the
 * photo or the part is missing, nothing happens. The page's properties are computed on each read,
 * so the setters route the signals that affect them to `changed`.
 */
#include "culling/PhotoGridState.h"

#include "culling/GridGeometry.h"
#include "culling/PhotoDrag.h"
#include "util/Localized.h"

namespace velmora::ui {

void PhotoGridState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // `emptyTitle` can contain an album's name, so it has to be read again when albums change.
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &PhotoGridState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PhotoGridState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::filterChanged}, this, &PhotoGridState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PhotoGridState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    // Of the selection state, the properties read only pick mode, so ordinary selection changes
    // need not refresh them.
    m_selectionState.follow({&SelectionState::pickingChanged}, this, &PhotoGridState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PhotoGridState::setNavigation(Navigation* navigation) {
    // No property reads this part, nor the two set below, so announcing the part is enough.
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void PhotoGridState::setCulling(Culling* culling) {
    if (m_culling.hold(culling)) Q_EMIT partsChanged();
}

void PhotoGridState::setImporter(Importer* importer) {
    if (m_importer.hold(importer)) Q_EMIT partsChanged();
}

PhotoRef PhotoGridState::photoOf(const QString& photoId) const {
    const auto id = Uuid::parse(photoId.toStdString());
    // An unreadable id and a missing catalog both give null, so callers need a single test.
    return m_catalog && id ? m_catalog->photo(*id) : nullptr;
}

bool PhotoGridState::overview() const {
    return m_browsing && m_browsing->source().kind == LibrarySource::Kind::Overview;
}

bool PhotoGridState::picking() const { return m_selectionState && m_selectionState->picking(); }

bool PhotoGridState::filtered() const { return m_browsing && !(m_browsing->filter() == LibraryFilter{}); }

QString PhotoGridState::emptyTitle() const {
    if (!m_browsing) return {};
    // The filter is considered first: in an empty album with a filter set, the message is about
    // the filter, not the album.
    if (filtered()) return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh khớp bộ lọc")));
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Chưa có ảnh trong “%@”"), {m_browsing->title(m_browsing->source())}));
}

int PhotoGridState::columns(double width, double cellSize) { return gridColumnCount(width, cellSize); }

double PhotoGridState::cellHeight(double cellSize) { return photoCellHeight(cellSize); }

void PhotoGridState::showColumns(int columns) {
    if (m_browsing) m_browsing->setGridColumns(columns);
}

void PhotoGridState::click(const QString& photoId, bool command, bool shift) {
    // Both modifiers are passed on independently, so a click may carry the two at once.
    if (const PhotoRef photo = photoOf(photoId); photo && m_selectionState)
        m_selectionState->select(photo, {.extend = command, .range = shift});
}

void PhotoGridState::open(const QString& photoId) {
    if (const PhotoRef photo = photoOf(photoId); photo && m_navigation) m_navigation->open(photo);
}

void PhotoGridState::rate(const QString& photoId, int star) {
    const PhotoRef photo = photoOf(photoId);
    if (!photo || !m_selectionState || !m_culling || star < 1 || star > 5) return;
    // Compared with the clicked photo's own rating: at 4 stars, star 4 clears it and star 2 sets
    // 2.
    const long long rating = star == photo->rating() ? 0 : star;
    // Must come before the rating, because `setRating` is given no photo and works on what the
    // library has targeted. In the other order, the previously selected photos would be rated.
    m_selectionState->select(photo);
    m_culling->setRating(rating);
}

void PhotoGridState::toggleStack(const QString& photoId) {
    if (const PhotoRef photo = photoOf(photoId); photo && m_culling) m_culling->toggleStack(photo->id);
}

QString PhotoGridState::dragText(const QString& photoId) const {
    const PhotoRef photo = photoOf(photoId);
    // An unknown photo or a missing selection state gives an empty text.
    return photo && m_selectionState ? photoDragText(*m_selectionState, *photo) : QString();
}

void PhotoGridState::clearFilter() {
    // Replaces the filter as a whole, after which `filtered` is false.
    if (m_browsing) m_browsing->setFilter(LibraryFilter{});
}

void PhotoGridState::importPhotos() {
    if (m_importer) m_importer->pickAndImport();
}

}  // namespace velmora::ui
