#include "canvas/BeforePress.h"

#include "library/EditToolState.h"
#include "library/Library.h"

namespace velmora::ui {

BeforePress::~BeforePress() {
    if (m_pressed && m_library) m_library->editTools()->setShowBefore(false);
}

void BeforePress::setLibrary(Library* library) {
    Library* typed = library;
    if (typed == m_library) return;
    release();
    m_library.hold(typed);
    Q_EMIT libraryChanged();
}

void BeforePress::press() {
    if (m_pressed || !m_library) return;
    m_pressed = true;
    m_library->editTools()->setShowBefore(true);
    Q_EMIT pressedChanged();
}

void BeforePress::release() {
    if (!m_pressed) return;
    m_pressed = false;
    if (m_library) m_library->editTools()->setShowBefore(false);
    Q_EMIT pressedChanged();
}

}  // namespace velmora::ui
