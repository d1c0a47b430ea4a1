#include "ViewControlsState.h"

#include "LibraryBinding.h"

#include "library/Library.h"

#include <cmath>

namespace velmora::ui {

QString ViewControlsState::zoomText(double zoom) {
    if (zoom <= 1.001) return tr("Vừa");
    return QString::number(static_cast<long long>(std::trunc(zoom * 100))) + QStringLiteral("%");
}

QObject* ViewControlsState::library() const { return m_library; }

void ViewControlsState::setLibrary(QObject* library) {
    if (!bindLibrary(
            m_library, library, this,
            {&Library::currentIDChanged, &Library::compareChanged, &Library::zoomChanged, &Library::editTabChanged,
             &Library::viewModeChanged, &Library::itemsChanged, &Library::showBeforeChanged},
            [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool ViewControlsState::hasCurrent() const { return m_library && m_library->current(); }

int ViewControlsState::compare() const { return m_library ? int(m_library->compare()) : 0; }

QString ViewControlsState::zoomText() const { return zoomText(m_library ? m_library->zoom() : 1.0); }

bool ViewControlsState::cropEditing() const { return m_library && m_library->cropEditing(); }

bool ViewControlsState::showBefore() const { return m_library && m_library->showBefore(); }

void ViewControlsState::setShowBefore(bool show) {
    if (m_library) m_library->setShowBefore(show);
}

void ViewControlsState::setCompare(int mode) {
    if (!m_library || mode < 0 || mode > 2) return;
    m_library->setCompare(Library::CompareMode(mode));
}

void ViewControlsState::zoomIn() {
    if (m_library) m_library->zoomAroundCenter(m_library->zoom() * kZoomStep);
}

void ViewControlsState::zoomOut() {
    if (m_library) m_library->zoomAroundCenter(m_library->zoom() / kZoomStep);
}

void ViewControlsState::fit() {
    if (!m_library) return;
    m_library->setZoom(1.0);
    m_library->setPan({0, 0});
}

}  // namespace velmora::ui
