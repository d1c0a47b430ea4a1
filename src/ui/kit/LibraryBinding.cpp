/*
 * Moves a view's connections from one library to another. bindLibrary cuts what the old library
 * and its parts had connected to the receiver, stores the new library and connects each listed
 * signal to the same refresh callback. It does not call refresh itself, so the caller reads the
 * new state after a true result. CurrentPhotoWatch adds one connection to the photo that is
 * current at the call, and has to be told to follow again when another photo becomes current.
 */
#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/Questions.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"

namespace velmora::ui {

bool bindLibrary(QPointer<Library>& held, Library* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, const std::function<void()>& refresh) {
    return bindLibrary(held, library, receiver, changes, {}, refresh);
}

bool bindLibrary(QPointer<Library>& held, Library* library, QObject* receiver,
                 std::initializer_list<LibrarySignal> changes, PartSignals parts,
                 const std::function<void()>& refresh) {
    // Binding the same library again adds no duplicate connections. A held library that has been
    // destroyed reads null, so passing null then also returns false.
    if (library == held) return false;
    if (held) {
        // With signal and slot left null, each of these calls cuts all connections from that
        // sender to the receiver, including ones the view made itself, as in
        // CurrentPhotoView::wire. A part that gets a loop below needs its line here too, or the
        // receiver would go on hearing the old library.
        QObject::disconnect(held, nullptr, receiver, nullptr);
        QObject::disconnect(held->navigation(), nullptr, receiver, nullptr);
        QObject::disconnect(&held->catalog(), nullptr, receiver, nullptr);
        QObject::disconnect(held->browsing(), nullptr, receiver, nullptr);
        QObject::disconnect(held->cameraUse(), nullptr, receiver, nullptr);
        QObject::disconnect(held->editTools(), nullptr, receiver, nullptr);
        // No loop below connects editing or upkeep; cutting them covers connections made elsewhere
        // to the same receiver.
        QObject::disconnect(held->editing(), nullptr, receiver, nullptr);
        QObject::disconnect(held->exports(), nullptr, receiver, nullptr);
        QObject::disconnect(held->rendering(), nullptr, receiver, nullptr);
        QObject::disconnect(held->trashBin(), nullptr, receiver, nullptr);
        QObject::disconnect(held->importer(), nullptr, receiver, nullptr);
        QObject::disconnect(held->windowRequests(), nullptr, receiver, nullptr);
        QObject::disconnect(held->selectionState(), nullptr, receiver, nullptr);
        QObject::disconnect(held->uploads(), nullptr, receiver, nullptr);
        QObject::disconnect(held->upkeep(), nullptr, receiver, nullptr);
        QObject::disconnect(held->presetUse(), nullptr, receiver, nullptr);
        QObject::disconnect(held->questions(), nullptr, receiver, nullptr);
    }
    held = library;
    if (held) {
        // The receiver is the context of each connection, so refresh is no longer called once the
        // receiver is destroyed. Two listed signals fired by one action run refresh twice.
        for (LibrarySignal change : changes) QObject::connect(held, change, receiver, refresh);
        for (NavigationSignal change : parts.navigation)
            QObject::connect(held->navigation(), change, receiver, refresh);
        for (CatalogSignal change : parts.catalog) QObject::connect(&held->catalog(), change, receiver, refresh);
        for (BrowsingSignal change : parts.browsing) QObject::connect(held->browsing(), change, receiver, refresh);
        for (CameraUseSignal change : parts.cameraUse) QObject::connect(held->cameraUse(), change, receiver, refresh);
        for (EditToolSignal change : parts.editTools) QObject::connect(held->editTools(), change, receiver, refresh);
        for (ExportsSignal change : parts.exports) QObject::connect(held->exports(), change, receiver, refresh);
        for (RenderingSignal change : parts.rendering) QObject::connect(held->rendering(), change, receiver, refresh);
        for (TrashBinSignal change : parts.trashBin) QObject::connect(held->trashBin(), change, receiver, refresh);
        for (ImporterSignal change : parts.importer) QObject::connect(held->importer(), change, receiver, refresh);
        for (WindowRequestSignal change : parts.windowRequests)
            QObject::connect(held->windowRequests(), change, receiver, refresh);
        for (SelectionSignal change : parts.selectionState)
            QObject::connect(held->selectionState(), change, receiver, refresh);
        for (UploadsSignal change : parts.uploads) QObject::connect(held->uploads(), change, receiver, refresh);
        for (PresetUseSignal change : parts.presetUse) QObject::connect(held->presetUse(), change, receiver, refresh);
        for (QuestionsSignal change : parts.questions) QObject::connect(held->questions(), change, receiver, refresh);
    }
    return true;
}

void CurrentPhotoWatch::follow(const Library* library, QObject* receiver, const std::function<void()>& refresh) {
    // Dropped by its handle, so the watch needs no pointer to the old photo. On the first call the
    // handle is empty and nothing happens.
    QObject::disconnect(m_connection);
    m_connection = {};
    if (!library) return;
    // With no current photo the handle stays empty, and the watch does not notice a later one by
    // itself.
    if (const PhotoRef photo = library->selectionState()->current())
        m_connection = QObject::connect(photo.get(), &PhotoItem::changed, receiver, refresh);
}

}  // namespace velmora::ui
