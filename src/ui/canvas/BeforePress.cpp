/*
 * Turns the unedited view on with the first press and off again at once on release, or through a
 * queued call on cancel and destruction.
 */
#include "canvas/BeforePress.h"

#include "library/EditToolState.h"

#include <QMetaObject>

namespace velmora::ui {

BeforePress::~BeforePress() {
    if (m_pressed) showEditedLater();
}

void BeforePress::setEditTools(EditToolState* editTools) {
    if (editTools == m_editTools) return;
    // The hold ends on the old tools before the pointer moves on, or they would go on showing the
    // unedited photo.
    release();
    m_editTools = editTools;
    Q_EMIT editToolsChanged();
}

void BeforePress::press() {
    if (m_pressed || !m_editTools) return;
    m_pressed = true;
    m_editTools->setShowBefore(true);
    Q_EMIT pressedChanged();
}

void BeforePress::release() {
    if (!m_pressed) return;
    m_pressed = false;
    if (m_editTools) m_editTools->setShowBefore(false);
    Q_EMIT pressedChanged();
}

void BeforePress::cancel() {
    if (!m_pressed) return;
    m_pressed = false;
    showEditedLater();
    Q_EMIT pressedChanged();
}

void BeforePress::showEditedLater() {
    if (!m_editTools) return;
    QMetaObject::invokeMethod(
        m_editTools.get(),
        [tools = m_editTools] {
            if (tools) tools->setShowBefore(false);
        },
        Qt::QueuedConnection);
}

}  // namespace velmora::ui
