#include "camera/LiveViewEntry.h"

#include "library/CameraUse.h"

namespace velmora::ui {

LiveViewEntry::LiveViewEntry(QObject* parent) : CameraUseView(parent) {}

void LiveViewEntry::open(bool replacesWizard) {
    if (!m_cameraUse) return;
    if (!replacesWizard) {
        m_cameraUse->openLiveView({});
        return;
    }
    m_cameraUse->openLiveView([self = QPointer(this), cameraUse = m_cameraUse] {
        if (self) Q_EMIT self->createRequested();
        else if (cameraUse) cameraUse->openSessionWizard(1);
    });
}

}  // namespace velmora::ui
