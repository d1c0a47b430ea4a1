#include "phone/PhoneRootState.h"

#include "kit/LibraryBinding.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QCoreApplication>

namespace velmora::ui {

PhoneRootState::~PhoneRootState() {
    // The session panel is no longer a sheet once the phone root is gone.
    if (m_library) m_library->cameraUse()->setTetherSheetOpen(false);
}

void PhoneRootState::setLibrary(Library* library) {
    if (m_library && m_library != library) m_library->cameraUse()->setTetherSheetOpen(false);
    if (!bindLibrary(m_library, library, this, {&Library::itemsChanged},
                     {.browsing = {&BrowsingState::sourceChanged},
                      .cameraUse = {&CameraUse::showTetherChanged},
                      .selectionState = {&SelectionState::pickingChanged, &SelectionState::selectionChanged}},
                     [this] { follow(); }))
        return;
    m_album = browsedAlbum();
    follow();
    Q_EMIT libraryChanged();
}

std::optional<Uuid> PhoneRootState::browsedAlbum() const {
    if (!m_library) return std::nullopt;
    const LibrarySource& source = m_library->browsing()->source();
    if (source.kind != LibrarySource::Kind::Album || !m_library->album(source.albumID)) return std::nullopt;
    return source.albumID;
}

void PhoneRootState::follow() {
    if (m_library) {
        CameraUse& camera = *m_library->cameraUse();
        if (camera.tetherSheetOpen() != camera.showTether()) camera.setTetherSheetOpen(camera.showTether());
        SelectionState& selection = *m_library->selectionState();
        const std::optional<Uuid> album = browsedAlbum();
        if (album != m_album) {
            // Another project ends multi-select, in the bar and in the grid.
            m_album = album;
            m_multiSelect = false;
            if (selection.picking()) selection.setPicking(false);
        } else if (selection.picking() != m_multiSelect) {
            m_multiSelect = selection.picking();
        }
    }
    Q_EMIT changed();
}

QString PhoneRootState::selectLabel() const {
    if (!m_multiSelect) return QCoreApplication::translate("PhoneRoot", "Chọn");
    const std::size_t count = m_library ? m_library->selectionState()->selection().size() : 0;
    if (count < 2) return QCoreApplication::translate("PhoneRoot", "Xong");
    return QCoreApplication::translate("PhoneRoot", "Xong (%1)").arg(QString::asprintf("%lld", (long long)count));
}

bool PhoneRootState::exportEnabled() const { return m_library && !m_library->items().empty(); }

bool PhoneRootState::sessionPillShown() const {
    if (!m_library || m_multiSelect) return false;
    const std::optional<Uuid> album = browsedAlbum();
    const Album* found = album ? m_library->album(*album) : nullptr;
    return found && found->kind.isSession();
}

void PhoneRootState::toggleMultiSelect() {
    if (!m_library) return;
    SelectionState& selection = *m_library->selectionState();
    m_multiSelect = !m_multiSelect;
    selection.setPicking(m_multiSelect);
    if (!m_multiSelect)
        if (const PhotoRef photo = selection.current()) selection.setSelection({photo->id});
    Q_EMIT changed();
}

void PhoneRootState::chooseEdit() {
    if (m_library) m_library->navigation()->enterEdit();
}

void PhoneRootState::chooseGrid() {
    if (m_library) m_library->navigation()->setViewMode(ViewMode::Grid);
}

}  // namespace velmora::ui
