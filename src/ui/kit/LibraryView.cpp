#include "kit/LibraryView.h"

namespace velmora::ui {

void LibraryView::setLibrary(Library* library) {
    if (library == m_library.get()) return;
    m_library.hold(library);
    Q_EMIT libraryChanged();
}

}  // namespace velmora::ui

// The moc output of these two needs the whole Library: compiled here, and not in the module's
// shared moc unit.
#include "moc_LibraryTypes.cpp"
#include "moc_LibraryView.cpp"
