/*
 * Passes a request to open live view on to the library's camera use, and does nothing without a
 * library.
 */
#include "camera/LiveViewEntry.h"

#include "library/CameraUse.h"
#include "library/Library.h"

namespace velmora::ui {

LiveViewEntry::LiveViewEntry(QObject* parent) : LibraryView(parent) {}

void LiveViewEntry::open(bool replacesWizard) {
    if (!m_library) return;
    if (!replacesWizard) {
        m_library->cameraUse()->openLiveView({});
        return;
    }
    // The callback can outlive this entry, so it holds a QPointer that turns null, not a bare
    // this.
    m_library->cameraUse()->openLiveView([self = QPointer(this), library = m_library] {
        if (self) Q_EMIT self->createRequested();
        else if (library) library->cameraUse()->openSessionWizard(1);
    });
}

}  // namespace velmora::ui
