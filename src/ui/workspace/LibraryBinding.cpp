/*
 * Swaps a held Library and moves the receiver's refresh connections along with it, returning
 * whether the library changed.
 */
#include "LibraryBinding.h"

#include "library/Library.h"

namespace velmora::ui {

bool bindLibrary(QPointer<Library>& held, QObject* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, const std::function<void()>& refresh) {
    // Null or an object of another type becomes null here, which unbinds the held library.
    auto* typed = qobject_cast<Library*>(library);
    if (typed == held) return false;
    // Drops every connection from the old library to this receiver, including ones made outside
    // this function.
    if (held) QObject::disconnect(held, nullptr, receiver, nullptr);
    held = typed;
    if (held) {
        for (LibrarySignal change : changes) QObject::connect(held, change, receiver, refresh);
    }
    return true;
}

}  // namespace velmora::ui
