/*
 * Decides whether the pick-link card is shown and carries out its two actions. Each setter wires a
 * part's change signals to refresh, which runs the static rule in shows again and emits
 * shownChanged only when the answer flips. The dismissal is kept in the library's defaults, not in
 * this object, so refresh reads it anew each time.
 */
#include "workspace/PickPromoState.h"

#include "library/Library.h"
#include "service/Usage.h"

namespace velmora::ui {

bool PickPromoState::shows(const BrowsingState& browsing, const PhotoCatalog& catalog, const CameraUse& cameraUse,
                           bool dismissed) {
    if (dismissed || cameraUse.showTether()) return false;
    const LibrarySource& source = browsing.source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* project = catalog.album(source.albumID);
    if (!project || !project->kind.isSession()) return false;
    if (project->live || project->delivery) return false;
    // The bound is inclusive: 9 photos give false, 10 give true.
    return browsing.photos(source).size() >= std::size_t(kMinimumPhotos);
}

void PickPromoState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &PickPromoState::refresh);
    partMoved();
}

void PickPromoState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged}, this, &PickPromoState::refresh);
    partMoved();
}

void PickPromoState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::showTetherChanged}, this, &PickPromoState::refresh);
    partMoved();
}

void PickPromoState::partMoved() {
    Q_EMIT partsChanged();
    refresh();
}

void PickPromoState::open() {
    if (!m_cameraUse) return;
    m_cameraUse->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
    Usage::shared().add("promo.pick.open", 1);
}

void PickPromoState::dismiss() {
    Library::defaults().setBoolean(kDismissedKey, true);
    Usage::shared().add("promo.pick.dismiss", 1);
    // The stored flag is read only in refresh, so without this call the card would stay up until a
    // part next changed.
    refresh();
}

void PickPromoState::refresh() {
    // The card stays hidden until all three parts are set; this test also guards the dereferences
    // in the call to shows.
    const bool shown = m_browsing && m_catalog && m_cameraUse &&
                       shows(*m_browsing, *m_catalog, *m_cameraUse, Library::defaults().boolean(kDismissedKey, false));
    if (shown == m_shown) return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

}  // namespace velmora::ui
