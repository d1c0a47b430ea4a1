/*
 * Registers the application model, its parts and the screens namespace as QML types, so views can
 * type their properties with them. Each declaration is only a carrier for registration macros: it
 * has no state and no methods, and points at a class from the library headers through the foreign
 * macro. This keeps the QML registration out of the library classes themselves. The class types
 * are also marked uncreatable, so QML may name them but must receive the objects from C++.
 */
#pragma once

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoListModel.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Questions.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "library/VirtualCopies.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The application model and its parts as QML types: views declare `required property Library
// library` and compare with `Screens.Project`. QML never makes them; the application hands them in.
struct LibraryType {
    // Lets moc process the struct and pick up the registration macros below; without it they would
    // have no meta-object to attach to. The foreign macro then registers Library in place of
    // LibraryType, so properties typed `Library` hold the model object itself and no LibraryType
    // is needed at run time.
    Q_GADGET
    QML_FOREIGN(velmora::Library)
    QML_NAMED_ELEMENT(Library)
    QML_UNCREATABLE("The application makes the library")
};

// The screens and view modes, read as `Screens.Project`, `Screens.Edit`.
namespace ScreensType {
// A namespace takes its own pair of macros: Q_NAMESPACE gives it a meta-object, and the foreign
// variant points QML at the enums of velmora::Screens. There is no uncreatable reason here because
// a namespace has no instances.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(velmora::Screens)
QML_NAMED_ELEMENT(Screens)
}  // namespace ScreensType

// The pattern for each part that follows: the struct carries the suffix `Type` to stay apart from
// the class it registers, while the named element is what QML files write. Changing that name
// breaks the views that use it; changing the struct's name does not affect QML. The uncreatable
// text is the error QML reports when a view tries to instantiate the type.
struct BrowsingStateType {
    Q_GADGET
    QML_FOREIGN(velmora::BrowsingState)
    QML_NAMED_ELEMENT(BrowsingState)
    QML_UNCREATABLE("The library holds the browsing state")
};

struct CameraUseType {
    Q_GADGET
    QML_FOREIGN(velmora::CameraUse)
    QML_NAMED_ELEMENT(CameraUse)
    QML_UNCREATABLE("The library holds the camera use")
};

struct CullingType {
    Q_GADGET
    QML_FOREIGN(velmora::Culling)
    QML_NAMED_ELEMENT(Culling)
    QML_UNCREATABLE("The library holds the culling")
};

struct EditToolStateType {
    Q_GADGET
    QML_FOREIGN(velmora::EditToolState)
    QML_NAMED_ELEMENT(EditToolState)
    QML_UNCREATABLE("The library holds the edit-tool state")
};

struct EditOperationsType {
    Q_GADGET
    QML_FOREIGN(velmora::EditOperations)
    QML_NAMED_ELEMENT(EditOperations)
    QML_UNCREATABLE("The library holds the edit operations")
};

struct ImporterType {
    Q_GADGET
    QML_FOREIGN(velmora::Importer)
    QML_NAMED_ELEMENT(Importer)
    QML_UNCREATABLE("The library holds the importer")
};

struct MainWindowRequestsType {
    Q_GADGET
    QML_FOREIGN(velmora::MainWindowRequests)
    QML_NAMED_ELEMENT(MainWindowRequests)
    QML_UNCREATABLE("The library holds the window's requests")
};

struct NavigationType {
    Q_GADGET
    QML_FOREIGN(velmora::Navigation)
    QML_NAMED_ELEMENT(Navigation)
    QML_UNCREATABLE("The library holds the navigation")
};

// A list model is registered like the other parts: a view can name the type for a property, but
// cannot declare a model of its own.
struct PhotoListModelType {
    Q_GADGET
    QML_FOREIGN(velmora::PhotoListModel)
    QML_NAMED_ELEMENT(PhotoListModel)
    QML_UNCREATABLE("The library makes its photo list")
};

struct PhotoSnapshotsType {
    Q_GADGET
    QML_FOREIGN(velmora::PhotoSnapshots)
    QML_NAMED_ELEMENT(PhotoSnapshots)
    QML_UNCREATABLE("The library holds the snapshots")
};

struct TrashBinType {
    Q_GADGET
    QML_FOREIGN(velmora::TrashBin)
    QML_NAMED_ELEMENT(TrashBin)
    QML_UNCREATABLE("The library holds the trash bin")
};

struct RenderingType {
    Q_GADGET
    QML_FOREIGN(velmora::Rendering)
    QML_NAMED_ELEMENT(Rendering)
    QML_UNCREATABLE("The library holds the rendering")
};

struct CatalogKeeperType {
    Q_GADGET
    QML_FOREIGN(velmora::CatalogKeeper)
    QML_NAMED_ELEMENT(CatalogKeeper)
    QML_UNCREATABLE("The library holds the catalog keeper")
};

struct EditingType {
    Q_GADGET
    QML_FOREIGN(velmora::Editing)
    QML_NAMED_ELEMENT(Editing)
    QML_UNCREATABLE("The library holds the editing")
};

struct ExportsType {
    Q_GADGET
    QML_FOREIGN(velmora::Exports)
    QML_NAMED_ELEMENT(Exports)
    QML_UNCREATABLE("The library holds the exports")
};

struct PresetUseType {
    Q_GADGET
    QML_FOREIGN(velmora::PresetUse)
    QML_NAMED_ELEMENT(PresetUse)
    QML_UNCREATABLE("The library holds the preset use")
};

struct QuestionsType {
    Q_GADGET
    QML_FOREIGN(velmora::Questions)
    QML_NAMED_ELEMENT(Questions)
    QML_UNCREATABLE("The library holds the questions")
};

struct SelectionStateType {
    Q_GADGET
    QML_FOREIGN(velmora::SelectionState)
    QML_NAMED_ELEMENT(SelectionState)
    QML_UNCREATABLE("The library holds the selection")
};

struct UploadsType {
    Q_GADGET
    QML_FOREIGN(velmora::Uploads)
    QML_NAMED_ELEMENT(Uploads)
    QML_UNCREATABLE("The library holds the uploads")
};

struct UpkeepType {
    Q_GADGET
    QML_FOREIGN(velmora::Upkeep)
    QML_NAMED_ELEMENT(Upkeep)
    QML_UNCREATABLE("The library holds the upkeep")
};

struct VirtualCopiesType {
    Q_GADGET
    QML_FOREIGN(velmora::VirtualCopies)
    QML_NAMED_ELEMENT(VirtualCopies)
    QML_UNCREATABLE("The library holds the virtual copies")
};

}  // namespace velmora::ui
