#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>

namespace velmora {
class BrowsingState;
class CameraUse;
class EditToolState;
class Exports;
class Importer;
class Library;
class MainWindowRequests;
class Navigation;
class PhotoCatalog;
class PresetUse;
class Questions;
class Rendering;
class SelectionState;
class TrashBin;
class Uploads;
}  // namespace velmora

namespace velmora::ui {

using LibrarySignal = void (Library::*)();
using NavigationSignal = void (Navigation::*)();
using CatalogSignal = void (PhotoCatalog::*)();
using BrowsingSignal = void (BrowsingState::*)();
using CameraUseSignal = void (CameraUse::*)();
using EditToolSignal = void (EditToolState::*)();
using ExportsSignal = void (Exports::*)();
using RenderingSignal = void (Rendering::*)();
using TrashBinSignal = void (TrashBin::*)();
using ImporterSignal = void (Importer::*)();
using WindowRequestSignal = void (MainWindowRequests::*)();
using SelectionSignal = void (SelectionState::*)();
using UploadsSignal = void (Uploads::*)();
using PresetUseSignal = void (PresetUse::*)();
using QuestionsSignal = void (Questions::*)();

// Change signals of the library's parts.
struct PartSignals {
    std::initializer_list<NavigationSignal> navigation;
    std::initializer_list<CatalogSignal> catalog;
    std::initializer_list<BrowsingSignal> browsing;
    std::initializer_list<CameraUseSignal> cameraUse;
    std::initializer_list<EditToolSignal> editTools;
    std::initializer_list<ExportsSignal> exports;
    std::initializer_list<RenderingSignal> rendering;
    std::initializer_list<TrashBinSignal> trashBin;
    std::initializer_list<ImporterSignal> importer;
    std::initializer_list<WindowRequestSignal> windowRequests;
    std::initializer_list<SelectionSignal> selectionState;
    std::initializer_list<UploadsSignal> uploads;
    std::initializer_list<PresetUseSignal> presetUse;
    std::initializer_list<QuestionsSignal> questions;
};

// Points `held` at `library` (the app model a view helper gets from QML) and re-wires `receiver`:
// each of the given change signals, of the library and of its parts, then runs `refresh`. The
// receiver's connections to the library and its parts before go. False when it already held that
// library.
bool bindLibrary(QPointer<Library>& held, Library* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, const std::function<void()>& refresh);
bool bindLibrary(QPointer<Library>& held, Library* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, PartSignals parts, const std::function<void()>& refresh);

// Follows the change signal of the library's current photo: after each `follow` (call it when the
// current photo changes) only that photo's changes run `refresh`.
class CurrentPhotoWatch {
public:
    CurrentPhotoWatch() = default;
    CurrentPhotoWatch(const CurrentPhotoWatch&) = delete;
    CurrentPhotoWatch& operator=(const CurrentPhotoWatch&) = delete;
    ~CurrentPhotoWatch() { QObject::disconnect(m_connection); }

    void follow(const Library* library, QObject* receiver, const std::function<void()>& refresh);

private:
    QMetaObject::Connection m_connection;
};

}  // namespace velmora::ui
