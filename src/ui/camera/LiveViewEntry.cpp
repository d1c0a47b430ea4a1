#include "camera/LiveViewEntry.h"

#include "library/CameraUse.h"
#include "library/LibraryParts.h"

namespace velmora::ui {

LiveViewEntry::LiveViewEntry(QObject* parent) : LibraryView(parent) {}

void LiveViewEntry::open(bool replacesWizard) {
    if (!m_library) return;
    if (!replacesWizard) {
        cameraUseOf(*m_library).openLiveView({});
        return;
    }
    cameraUseOf(*m_library).openLiveView([self = QPointer(this), library = m_library] {
        if (self) Q_EMIT self->createRequested();
        else if (library) cameraUseOf(*library).openSessionWizard(1);
    });
}

}  // namespace velmora::ui
