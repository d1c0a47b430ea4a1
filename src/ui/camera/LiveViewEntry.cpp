#include "LiveViewEntry.h"

namespace velmora::ui {

LiveViewEntry::LiveViewEntry(QObject* parent) : QObject(parent) {}

void LiveViewEntry::setLibrary(Library* library) {
    if (library == m_library) return;
    m_library = library;
    Q_EMIT libraryChanged();
}

void LiveViewEntry::open() {
    if (m_library) m_library->openLiveView({});
}

}  // namespace velmora::ui
