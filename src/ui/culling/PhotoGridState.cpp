#include "culling/PhotoGridState.h"

#include "culling/GridGeometry.h"
#include "culling/PhotoDrag.h"
#include "culling/PhotoMenu.h"
#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

namespace velmora::ui {

namespace {

PhotoRef photoOf(const Library* library, const QString& text) {
    const auto id = Uuid::parse(text.toStdString());
    return library && id ? library->catalog().photo(*id) : nullptr;
}

}  // namespace

void PhotoGridState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged},
                      .browsing = {&BrowsingState::sourceChanged, &BrowsingState::filterChanged},
                      .selectionState = {&SelectionState::pickingChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool PhotoGridState::overview() const {
    return m_library && m_library->browsing()->source().kind == LibrarySource::Kind::Overview;
}

bool PhotoGridState::picking() const { return m_library && m_library->selectionState()->picking(); }

bool PhotoGridState::filtered() const { return m_library && !(m_library->browsing()->filter() == LibraryFilter{}); }

QString PhotoGridState::emptyTitle() const {
    if (!m_library) return {};
    if (filtered()) return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh khớp bộ lọc")));
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa có ảnh trong “%@”"),
                                            {m_library->browsing()->title(m_library->browsing()->source())}));
}

int PhotoGridState::columns(double width, double cellSize) { return gridColumnCount(width, cellSize); }

double PhotoGridState::cellHeight(double cellSize) { return photoCellHeight(cellSize); }

void PhotoGridState::showColumns(int columns) {
    if (m_library) m_library->browsing()->setGridColumns(columns);
}

void PhotoGridState::click(const QString& photoId, bool command, bool shift) {
    if (const PhotoRef photo = photoOf(m_library, photoId))
        m_library->selectionState()->select(photo, {.extend = command, .range = shift});
}

void PhotoGridState::open(const QString& photoId) {
    if (const PhotoRef photo = photoOf(m_library, photoId)) m_library->navigation()->open(photo);
}

void PhotoGridState::rate(const QString& photoId, int star) {
    const PhotoRef photo = photoOf(m_library, photoId);
    if (!photo || star < 1 || star > 5) return;
    const long long rating = star == photo->rating() ? 0 : star;
    m_library->selectionState()->select(photo);
    m_library->culling()->setRating(rating);
}

void PhotoGridState::toggleStack(const QString& photoId) {
    if (const PhotoRef photo = photoOf(m_library, photoId)) m_library->culling()->toggleStack(photo->id);
}

QString PhotoGridState::dragText(const QString& photoId) const {
    const PhotoRef photo = photoOf(m_library, photoId);
    return photo ? photoDragText(*m_library, *photo) : QString();
}

void PhotoGridState::clearFilter() {
    if (m_library) m_library->browsing()->setFilter(LibraryFilter{});
}

void PhotoGridState::importPhotos() {
    if (m_library) m_library->importer()->pickAndImport();
}

QVariantList PhotoGridState::menu(const QString& photoId) {
    const PhotoRef photo = photoOf(m_library, photoId);
    if (!photo) return {};
    return m_menu.build(photoMenu(*m_library, photo));
}

}  // namespace velmora::ui
