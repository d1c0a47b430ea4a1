#include "kit/LibraryView.h"

namespace velmora::ui {

void LibraryView::setLibrary(Library* library) {
    if (library == m_library.get()) return;
    m_library.hold(library);
    Q_EMIT libraryChanged();
}

}  // namespace velmora::ui
