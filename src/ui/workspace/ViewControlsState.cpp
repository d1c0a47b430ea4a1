/*
 * Gives the canvas controls their values by reading four replaceable parts at the moment of
 * asking, so the class keeps no copy of zoom, compare mode or photo. Each part's setter stores the
 * pointer, connects the part's signals to `changed` and passes the connections to `given`, which
 * drops the old ones. Commands go straight to EditToolState, whose own signals then come back as
 * `changed`. With a part missing, reads fall back to a default and commands do nothing.
 */
#include "workspace/ViewControlsState.h"

#include "library/EditToolState.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <cmath>

namespace velmora::ui {

QString ViewControlsState::zoomText(double zoom, std::optional<double> screenPerFilePixel) {
    if (zoom <= 1.001) return tr("Vừa");
    // A missing, zero or negative scale falls back to the zoom, so zoom 2 reads 200%. A scale of
    // 0.9999995 makes 99.99995, which the nudge lifts to 100.00005 and so to 100%, while 0.995
    // still reads 99%.
    const double scale = screenPerFilePixel && *screenPerFilePixel > 0 ? *screenPerFilePixel : zoom;
    // The nudge keeps an exact 1:1 from reading 99% through rounding of the layout's sizes.
    return QString::number(static_cast<long long>(std::trunc(scale * 100 + 1e-4))) + QStringLiteral("%");
}

// The caller must have stored the new part already, because listeners read the values again during
// these signals. Without the disconnects a replaced part that still lives would keep firing
// `changed`. A part set to null brings an empty list.
void ViewControlsState::given(std::vector<QMetaObject::Connection>& held,
                              std::vector<QMetaObject::Connection> connections) {
    for (const auto& connection : held) disconnect(connection);
    held = std::move(connections);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ViewControlsState::setEditTools(EditToolState* editTools) {
    if (editTools == m_editTools) return;
    m_editTools = editTools;
    std::vector<QMetaObject::Connection> connections;
    if (m_editTools)
        for (const auto change : {&EditToolState::compareChanged, &EditToolState::zoomChanged,
                                  &EditToolState::editTabChanged, &EditToolState::showBeforeChanged})
            connections.push_back(connect(m_editTools, change, this, &ViewControlsState::changed));
    given(m_toolChanges, std::move(connections));
}

void ViewControlsState::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    std::vector<QMetaObject::Connection> connections;
    if (m_rendering)
        connections.push_back(connect(m_rendering, &Rendering::viewportChanged, this, &ViewControlsState::changed));
    given(m_renderingChanges, std::move(connections));
}

void ViewControlsState::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    m_selection = selection;
    std::vector<QMetaObject::Connection> connections;
    if (m_selection)
        connections.push_back(
            connect(m_selection, &SelectionState::currentPhotoChanged, this, &ViewControlsState::changed));
    given(m_selectionChanges, std::move(connections));
}

void ViewControlsState::setNavigation(Navigation* navigation) {
    if (navigation == m_navigation) return;
    m_navigation = navigation;
    std::vector<QMetaObject::Connection> connections;
    if (m_navigation)
        connections.push_back(connect(m_navigation, &Navigation::viewModeChanged, this, &ViewControlsState::changed));
    given(m_navigationChanges, std::move(connections));
}

bool ViewControlsState::hasCurrent() const { return m_selection && m_selection->current(); }

int ViewControlsState::compare() const { return m_editTools ? int(m_editTools->compare()) : 0; }

QString ViewControlsState::zoomText() const {
    if (!m_editTools) return zoomText(1.0, std::nullopt);
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    const auto viewport = m_rendering ? m_rendering->viewport() : std::nullopt;
    std::optional<double> scale;
    // A file 3000 pixels wide drawn 6000 screen pixels wide gives 2, shown as 200%. The width
    // check keeps a photo of unknown size from dividing by zero.
    if (photo && viewport && photo->fullSize.width > 0) scale = viewport->screenWidth / photo->fullSize.width;
    return zoomText(m_editTools->zoom(), scale);
}

bool ViewControlsState::cropEditing() const { return m_editTools && m_editTools->cropEditing(); }

bool ViewControlsState::showBefore() const { return m_editTools && m_editTools->showBefore(); }

void ViewControlsState::setShowBefore(bool show) {
    if (m_editTools) m_editTools->setShowBefore(show);
}

void ViewControlsState::setCompare(int mode) {
    // The range check comes before the cast, so a number from QML outside 0 to 2 never becomes a
    // CompareMode.
    if (!m_editTools || mode < 0 || mode > 2) return;
    m_editTools->setCompare(EditToolState::CompareMode(mode));
}

void ViewControlsState::zoomIn() {
    // Steps multiply, so zoom 1 asks for 1.5 and then 2.25; zoomOut divides by the same factor and
    // retraces them.
    if (m_editTools) m_editTools->zoomAroundCenter(m_editTools->zoom() * kZoomStep);
}

void ViewControlsState::zoomOut() {
    if (m_editTools) m_editTools->zoomAroundCenter(m_editTools->zoom() / kZoomStep);
}

void ViewControlsState::fit() {
    if (!m_editTools) return;
    m_editTools->setZoom(1.0);
    m_editTools->setPan({0, 0});
}

}  // namespace velmora::ui
