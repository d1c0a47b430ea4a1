pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Canvas

// The picture area of the editor: the current photo fitted, zoomed and panned as the library
// says, alone or beside its unedited self, under the chrome; the empty state without a photo.
Item {
    id: view
    objectName: "canvasView"
    required property SelectionState selectionState
    required property Navigation navigation
    required property BrowsingState browsing
    required property CameraUse cameraUse
    required property EditToolState editTools
    required property Rendering rendering
    required property Editing editing
    required property EditOperations editOperations
    required property Importer importer
    // The photo's control bar lies below the canvas (the desktop workspace).
    property bool barBelow: true
    property bool phoneChrome: false
    // The overlays of the open tool, hosted over the edited photo.
    property Component cropOverlay: null
    property Component maskOverlay: null
    property Component retouchOverlay: Component {
        RetouchTools {
            selectionState: view.selectionState
            editTools: view.editTools
            editOperations: view.editOperations
            editing: view.editing
            tool: canvasState.toolOverlay
        }
    }

    readonly property CanvasState viewState: canvasState
    clip: true

    CanvasState {
        id: canvasState
        objectName: "canvasState"
        selectionState: view.selectionState
        navigation: view.navigation
        browsing: view.browsing
        cameraUse: view.cameraUse
        editTools: view.editTools
        rendering: view.rendering
        editing: view.editing
        editOperations: view.editOperations
        importer: view.importer
        barBelow: view.barBelow
        phoneChrome: view.phoneChrome
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.canvas
    }

    EmptyStateView {
        objectName: "canvasEmpty"
        visible: !canvasState.hasCurrent
        anchors.fill: parent
        systemImage: "photo.stack"
        title: QT_TRANSLATE_NOOP("Velmora", "Chưa có ảnh để chỉnh")
        message: QT_TRANSLATE_NOOP("Velmora", "Kéo thả ảnh vào đây, bấm Nhập, hoặc cắm máy ảnh để chụp tethered")
        PillButton {
            objectName: "canvasImport"
            prominent: true
            text: canvasState.importTitle
            onClicked: canvasState.importPhotos()
        }
    }

    // Until a picture is ready: the thumbnail while loading, the reason when loading failed.
    CanvasPicture {
        objectName: "canvasThumbnail"
        readonly property real fit: Math.min((view.width - 32) / Math.max(1, picture.width),
                                             (view.height - 32) / Math.max(1, picture.height))
        visible: canvasState.hasCurrent && !canvasState.hasImage && canvasState.loading && !picture.empty
        anchors.centerIn: parent
        width: picture.width * fit
        height: picture.height * fit
        picture: canvasState.thumbnail
    }
    SymbolLabel {
        objectName: "canvasFailure"
        visible: canvasState.hasCurrent && !canvasState.hasImage && canvasState.failure !== ""
        anchors.centerIn: parent
        symbol: "exclamationmark.triangle"
        text: canvasState.failure
        color: Theme.warning
    }

    ComponentLoader {
        objectName: "singleSlot"
        active: canvasState.hasImage && !canvasState.sideBySide
        anchors.fill: parent
        sourceComponent: CanvasPane {
            objectName: "singlePane"
            canvas: canvasState
            role: 0
            inset: 16
            cropOverlay: view.cropOverlay
            maskOverlay: view.maskOverlay
            retouchOverlay: view.retouchOverlay
        }
    }
    ComponentLoader {
        objectName: "sideBySideSlot"
        active: canvasState.hasImage && canvasState.sideBySide
        anchors.fill: parent
        anchors.margins: 16
        sourceComponent: Row {
            spacing: 8
            CanvasPane {
                objectName: "beforePane"
                width: (parent.width - 8) / 2
                height: parent.height
                canvas: canvasState
                role: 1
                label: QT_TRANSLATE_NOOP("Velmora", "TRƯỚC")
            }
            CanvasPane {
                objectName: "afterPane"
                width: (parent.width - 8) / 2
                height: parent.height
                canvas: canvasState
                role: 2
                label: QT_TRANSLATE_NOOP("Velmora", "SAU")
                cropOverlay: view.cropOverlay
                maskOverlay: view.maskOverlay
                retouchOverlay: view.retouchOverlay
            }
        }
    }

    CanvasChrome {
        anchors.fill: parent
        canvas: canvasState
    }
}
