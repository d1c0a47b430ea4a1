/*
 * Passes clicks from the strip to the shared selection and turns changes of the current photo into
 * requests to scroll. `m_clickedID` links the two: `click` sets it, and `currentChanged` compares
 * it with the new current photo. The filter menus all go through one `m_menu`, so `runMenu` takes
 * numbers from the menu built last.
 */
#include "culling/FilmstripState.h"

#include "culling/PhotoDrag.h"
#include "culling/PhotoFilters.h"

namespace velmora::ui {

void FilmstripState::setCatalog(PhotoCatalog* catalog) {
    if (m_catalog.hold(catalog)) Q_EMIT partsChanged();
}

void FilmstripState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    m_selectionState.follow({&SelectionState::currentIDChanged}, this, &FilmstripState::currentChanged);
    // A click made under the former selection must not hold back `follow` for the new one.
    m_clickedID.reset();
    Q_EMIT partsChanged();
}

void FilmstripState::setBrowsing(BrowsingState* browsing) {
    if (m_browsing.hold(browsing)) Q_EMIT partsChanged();
}

// Null for text that is no valid id, for an id the catalog does not know, and while there is no
// catalog.
PhotoRef FilmstripState::photoOf(const QString& photoId) const {
    const auto id = Uuid::parse(photoId.toStdString());
    return m_catalog && id ? m_catalog->photo(*id) : nullptr;
}

void FilmstripState::click(const QString& photoId, bool command, bool shift) {
    const PhotoRef photo = photoOf(photoId);
    if (!photo || !m_selectionState) return;
    // Set before `select`, which can change the current photo and so reach `currentChanged` while
    // it is still running.
    m_clickedID = photo->id;
    m_selectionState->select(photo, {.extend = command, .range = shift});
}

void FilmstripState::currentChanged() {
    const std::optional<Uuid>& current = m_selectionState->currentID();
    // Click A and the strip stays; an arrow key to B forgets the click and asks for B; going back
    // to A by key then asks for A, since the click no longer counts.
    if (!current || m_clickedID == current) return;
    m_clickedID.reset();
    Q_EMIT follow(QString::fromStdString(current->string()));
}

// Empty text when the photo or the selection is absent.
QString FilmstripState::dragText(const QString& photoId) const {
    const PhotoRef photo = photoOf(photoId);
    return photo && m_selectionState ? photoDragText(*m_selectionState, *photo) : QString();
}

void FilmstripState::selectAll() {
    if (m_selectionState) m_selectionState->selectAll();
}

QVariantList FilmstripState::allFiltersMenu() {
    return m_browsing && m_selectionState ? m_menu.build(PhotoFilters::all(*m_browsing, *m_selectionState))
                                          : QVariantList();
}

QVariantList FilmstripState::ratingMenu() {
    return m_browsing ? m_menu.build({PhotoFilters::rating(*m_browsing)}) : QVariantList();
}

QVariantList FilmstripState::flagMenu() {
    return m_browsing ? m_menu.build({PhotoFilters::flag(*m_browsing)}) : QVariantList();
}

QVariantList FilmstripState::stateMenu() {
    return m_browsing ? m_menu.build({PhotoFilters::state(*m_browsing)}) : QVariantList();
}

}  // namespace velmora::ui
