#include "workspace/PickPromoState.h"

#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/LibraryParts.h"
#include "library/PhotoCatalog.h"
#include "service/Usage.h"

namespace velmora::ui {

bool PickPromoState::shows(const Library& library, bool dismissed) {
    if (dismissed || cameraUseOf(library).showTether()) return false;
    const LibrarySource& source = browsingOf(library).source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* project = catalogOf(library).album(source.albumID);
    if (!project || !project->kind.isSession()) return false;
    if (project->live || project->delivery) return false;
    return browsingOf(library).photos(source).size() >= std::size_t(kMinimumPhotos);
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
    cameraUseOf(*m_library).openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
    Usage::shared().add("promo.pick.open", 1);
}

void PickPromoState::dismiss() {
    libraryDefaults().setBoolean(kDismissedKey, true);
    Usage::shared().add("promo.pick.dismiss", 1);
    refresh();
}

void PickPromoState::refresh() {
    const bool shown = m_library && shows(*m_library, libraryDefaults().boolean(kDismissedKey, false));
    if (shown == m_shown) return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

}  // namespace velmora::ui
