#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>

namespace velmora {
class Library;
}

namespace velmora::ui {

using LibrarySignal = void (Library::*)();

// Points `held` at `library` (the app model a view helper gets from QML) and re-wires `receiver`:
// each of the given change signals then runs `refresh`. False when it already held that library.
bool bindLibrary(QPointer<Library>& held, QObject* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, const std::function<void()>& refresh);

}  // namespace velmora::ui
