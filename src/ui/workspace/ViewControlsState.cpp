#include "workspace/ViewControlsState.h"

#include "kit/LibraryBinding.h"

#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <cmath>

namespace velmora::ui {

QString ViewControlsState::zoomText(double zoom, std::optional<double> screenPerFilePixel) {
    if (zoom <= 1.001) return tr("Vừa");
    const double scale = screenPerFilePixel && *screenPerFilePixel > 0 ? *screenPerFilePixel : zoom;
    // The nudge keeps an exact 1:1 from reading 99% through rounding of the layout's sizes.
    return QString::number(static_cast<long long>(std::trunc(scale * 100 + 1e-4))) + QStringLiteral("%");
}

void ViewControlsState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.navigation = {&Navigation::viewModeChanged},
                      .catalog = {&PhotoCatalog::itemsChanged},
                      .editTools = {&EditToolState::compareChanged, &EditToolState::zoomChanged,
                                    &EditToolState::editTabChanged, &EditToolState::showBeforeChanged},
                      .rendering = {&Rendering::viewportChanged},
                      .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool ViewControlsState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

int ViewControlsState::compare() const { return m_library ? int(m_library->editTools()->compare()) : 0; }

QString ViewControlsState::zoomText() const {
    if (!m_library) return zoomText(1.0, std::nullopt);
    const PhotoRef photo = m_library->selectionState()->current();
    const auto& viewport = m_library->rendering()->viewport();
    std::optional<double> scale;
    if (photo && viewport && photo->fullSize.width > 0) scale = viewport->screenWidth / photo->fullSize.width;
    return zoomText(m_library->editTools()->zoom(), scale);
}

bool ViewControlsState::cropEditing() const { return m_library && m_library->editTools()->cropEditing(); }

bool ViewControlsState::showBefore() const { return m_library && m_library->editTools()->showBefore(); }

void ViewControlsState::setShowBefore(bool show) {
    if (m_library) m_library->editTools()->setShowBefore(show);
}

void ViewControlsState::setCompare(int mode) {
    if (!m_library || mode < 0 || mode > 2) return;
    m_library->editTools()->setCompare(EditToolState::CompareMode(mode));
}

void ViewControlsState::zoomIn() {
    if (m_library) m_library->editTools()->zoomAroundCenter(m_library->editTools()->zoom() * kZoomStep);
}

void ViewControlsState::zoomOut() {
    if (m_library) m_library->editTools()->zoomAroundCenter(m_library->editTools()->zoom() / kZoomStep);
}

void ViewControlsState::fit() {
    if (!m_library) return;
    m_library->editTools()->setZoom(1.0);
    m_library->editTools()->setPan({0, 0});
}

}  // namespace velmora::ui
