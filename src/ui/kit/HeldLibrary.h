#pragma once

#include "kit/LibraryBinding.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>

namespace velmora::ui {

// A view's hold on the library that needs only the library's declaration, where reading a
// QPointer<Library> needs the whole class: a header that holds a library need not include the
// facade. Null once the library has gone.
class HeldLibrary {
public:
    HeldLibrary() = default;
    HeldLibrary(Library* library) { hold(library); }  // NOLINT(google-explicit-constructor): holds like a QPointer
    Library* get() const { return m_guard ? m_library : nullptr; }
    operator Library*() const { return get(); }
    Library* operator->() const { return get(); }
    // A guard of its own for work that outlives this call; instantiated where Library is complete.
    template <class T = Library>
    operator QPointer<T>() const {
        return QPointer<T>(get());
    }
    void hold(Library* library);
    HeldLibrary& operator=(Library* library) {
        hold(library);
        return *this;
    }

private:
    QPointer<QObject> m_guard;
    Library* m_library = nullptr;
};

// bindLibrary for a view that holds its library so.
bool bindLibrary(HeldLibrary& held, Library* library, QObject* receiver, std::initializer_list<LibrarySignal> changes,
                 const std::function<void()>& refresh);
bool bindLibrary(HeldLibrary& held, Library* library, QObject* receiver, std::initializer_list<LibrarySignal> changes,
                 PartSignals parts, const std::function<void()>& refresh);

}  // namespace velmora::ui
