#include "workspace/PickPromoState.h"

#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "service/Usage.h"

namespace velmora::ui {

bool PickPromoState::shows(const Library& library, bool dismissed) {
    if (dismissed || library.cameraUse()->showTether()) return false;
    const LibrarySource& source = library.browsing()->source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* project = library.catalog().album(source.albumID);
    if (!project || !project->kind.isSession()) return false;
    if (project->live || project->delivery) return false;
    return library.browsing()->photos(source).size() >= std::size_t(kMinimumPhotos);
}

void PickPromoState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged},
                      .browsing = {&BrowsingState::sourceChanged},
                      .cameraUse = {&CameraUse::showTetherChanged}},
                     [this] { refresh(); }))
        return;
    Q_EMIT libraryChanged();
    refresh();
}

void PickPromoState::open() {
    if (!m_library) return;
    m_library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
    Usage::shared().add("promo.pick.open", 1);
}

void PickPromoState::dismiss() {
    Library::defaults().setBoolean(kDismissedKey, true);
    Usage::shared().add("promo.pick.dismiss", 1);
    refresh();
}

void PickPromoState::refresh() {
    const bool shown = m_library && shows(*m_library, Library::defaults().boolean(kDismissedKey, false));
    if (shown == m_shown) return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

}  // namespace velmora::ui
