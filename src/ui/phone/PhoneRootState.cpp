/*
 * Keeps the grid's multi-select flag and the session panel's sheet flag in step with the parts it
 * is given. Signals of the browsing state, catalog, camera use and selection all lead to follow(),
 * which compares the present state with the one last seen and corrects the difference. Setting a
 * part goes through partMoved() instead, which first takes the browsed album as the new baseline.
 * Labels and visibility are computed on reading, so changed() is what makes QML ask again.
 */
#include "phone/PhoneRootState.h"

#include "library/Album.h"

#include <QCoreApplication>

namespace velmora::ui {

PhoneRootState::~PhoneRootState() {
    // The session panel is no longer a sheet once the phone root is gone.
    if (m_cameraUse) m_cameraUse->setTetherSheetOpen(false);
}

void PhoneRootState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &PhoneRootState::follow);
    partMoved();
}

void PhoneRootState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged}, this, &PhoneRootState::follow);
    partMoved();
}

void PhoneRootState::setCameraUse(CameraUse* cameraUse) {
    // The outgoing part must be cleared before hold() replaces it, as it is out of reach
    // afterwards. Setting the same part again leaves its sheet alone.
    if (m_cameraUse && m_cameraUse != cameraUse) m_cameraUse->setTetherSheetOpen(false);
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::showTetherChanged}, this, &PhoneRootState::follow);
    partMoved();
}

void PhoneRootState::setSelectionState(SelectionState* selection) {
    if (!m_selection.hold(selection)) return;
    m_selection.follow({&SelectionState::pickingChanged, &SelectionState::selectionChanged}, this,
                       &PhoneRootState::follow);
    partMoved();
}

void PhoneRootState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    partMoved();
}

void PhoneRootState::partMoved() {
    // Must come before follow(). If the selection is already picking when the browsing state
    // arrives, follow() would otherwise see the album go from none to some and end the picking.
    m_album = browsedAlbum();
    follow();
    Q_EMIT partsChanged();
}

std::optional<Uuid> PhoneRootState::browsedAlbum() const {
    if (!m_browsing || !m_catalog) return std::nullopt;
    const LibrarySource& source = m_browsing->source();
    // An album the catalog does not know counts as none, so its removal also reads as a change of
    // project on the next follow().
    if (source.kind != LibrarySource::Kind::Album || !m_catalog->album(source.albumID)) return std::nullopt;
    return source.albumID;
}

void PhoneRootState::follow() {
    if (m_cameraUse && m_cameraUse->tetherSheetOpen() != m_cameraUse->showTether())
        m_cameraUse->setTetherSheetOpen(m_cameraUse->showTether());
    if (m_selection) {
        const std::optional<Uuid> album = browsedAlbum();
        if (album != m_album) {
            // Another project ends multi-select, in the bar and in the grid.
            m_album = album;
            // Both fields are updated before setPicking(). If that call signals at once, the
            // nested follow() finds the album already matching and does not repeat this branch.
            m_multiSelect = false;
            if (m_selection->picking()) m_selection->setPicking(false);
        } else if (m_selection->picking() != m_multiSelect) {
            m_multiSelect = m_selection->picking();
        }
    }
    Q_EMIT changed();
}

QString PhoneRootState::selectLabel() const {
    if (!m_multiSelect) return QCoreApplication::translate("PhoneRoot", "Chọn");
    const std::size_t count = m_selection ? m_selection->selection().size() : 0;
    // A count shows from two photos up: 0 or 1 selected gives the plain label, 3 gives "Xong (3)".
    if (count < 2) return QCoreApplication::translate("PhoneRoot", "Xong");
    return QCoreApplication::translate("PhoneRoot", "Xong (%1)").arg(QString::asprintf("%lld", (long long)count));
}

bool PhoneRootState::exportEnabled() const { return m_catalog && !m_catalog->items().empty(); }

bool PhoneRootState::sessionPillShown() const {
    if (!m_catalog || m_multiSelect) return false;
    const std::optional<Uuid> album = browsedAlbum();
    const Album* found = album ? m_catalog->album(*album) : nullptr;
    return found && found->kind.isSession();
}

void PhoneRootState::toggleMultiSelect() {
    if (!m_selection) return;
    SelectionState& selection = *m_selection;
    m_multiSelect = !m_multiSelect;
    selection.setPicking(m_multiSelect);
    // Leaving multi-select narrows the selection to the current photo. With no current photo the
    // selection stays as it was.
    if (!m_multiSelect)
        if (const PhotoRef photo = selection.current()) selection.setSelection({photo->id});
    Q_EMIT changed();
}

void PhoneRootState::chooseEdit() {
    if (m_navigation) m_navigation->enterEdit();
}

void PhoneRootState::chooseGrid() {
    if (m_navigation) m_navigation->setViewMode(ViewMode::Grid);
}

}  // namespace velmora::ui
