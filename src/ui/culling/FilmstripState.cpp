#include "culling/FilmstripState.h"

#include "culling/PhotoDrag.h"
#include "culling/PhotoFilters.h"
#include "culling/PhotoMenu.h"
#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {

void FilmstripState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, {.selectionState = {&SelectionState::currentIDChanged}},
                     [this] { currentChanged(); }))
        return;
    m_clickedID.reset();
    Q_EMIT libraryChanged();
}

void FilmstripState::click(const QString& photoId, bool command, bool shift) {
    const auto id = Uuid::parse(photoId.toStdString());
    const PhotoRef photo = m_library && id ? m_library->catalog().photo(*id) : nullptr;
    if (!photo) return;
    m_clickedID = photo->id;
    m_library->selectionState()->select(photo, {.extend = command, .range = shift});
}

void FilmstripState::currentChanged() {
    const std::optional<Uuid>& current = m_library->selectionState()->currentID();
    if (!current || m_clickedID == current) return;
    m_clickedID.reset();
    Q_EMIT follow(QString::fromStdString(current->string()));
}

QString FilmstripState::dragText(const QString& photoId) const {
    const auto id = Uuid::parse(photoId.toStdString());
    const PhotoRef photo = m_library && id ? m_library->catalog().photo(*id) : nullptr;
    return photo ? photoDragText(*m_library, *photo) : QString();
}

void FilmstripState::selectAll() {
    if (m_library) m_library->selectionState()->selectAll();
}

QVariantList FilmstripState::allFiltersMenu() {
    return m_library ? m_menu.build(PhotoFilters::all(*m_library->browsing(), *m_library->selectionState()))
                     : QVariantList();
}

QVariantList FilmstripState::ratingMenu() {
    return m_library ? m_menu.build({PhotoFilters::rating(*m_library->browsing())}) : QVariantList();
}

QVariantList FilmstripState::flagMenu() {
    return m_library ? m_menu.build({PhotoFilters::flag(*m_library->browsing())}) : QVariantList();
}

QVariantList FilmstripState::stateMenu() {
    return m_library ? m_menu.build({PhotoFilters::state(*m_library->browsing())}) : QVariantList();
}

QVariantList FilmstripState::photoMenu(const QString& photoId) {
    const auto id = Uuid::parse(photoId.toStdString());
    const PhotoRef photo = m_library && id ? m_library->catalog().photo(*id) : nullptr;
    return photo ? m_menu.build(ui::photoMenu(*m_library, photo)) : QVariantList();
}

}  // namespace velmora::ui
