/*
 * Holds the library as a QObject guard beside a raw pointer, and binds it by lending bindLibrary a
 * temporary QPointer.
 */
#include "kit/HeldLibrary.h"

#include "library/Library.h"

namespace velmora::ui {

void HeldLibrary::hold(Library* library) {
    // Converting to QObject needs the complete Library class, which the header lacks.
    m_guard = library;
    m_library = library;
}

bool bindLibrary(HeldLibrary& held, Library* library, QObject* receiver, std::initializer_list<LibrarySignal> changes,
                 const std::function<void()>& refresh) {
    return bindLibrary(held, library, receiver, changes, {}, refresh);
}

bool bindLibrary(HeldLibrary& held, Library* library, QObject* receiver, std::initializer_list<LibrarySignal> changes,
                 PartSignals parts, const std::function<void()>& refresh) {
    QPointer<Library> current = held.get();
    if (!bindLibrary(current, library, receiver, changes, parts, refresh)) return false;
    // Reached only for a different library, null included.
    held.hold(library);
    return true;
}

}  // namespace velmora::ui
