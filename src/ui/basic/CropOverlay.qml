pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Basic

// The crop frame over the drawn photo (this item is the photo's box): shade outside the frame,
// the thirds grid, the frame to move and four corner handles to resize. Clicks outside the frame
// reach the canvas below.
Item {
    id: overlay
    required property SelectionState selectionState
    required property Editing editing
    readonly property rect frame: cropState.frame

    CropOverlayState {
        id: cropState
        objectName: "cropOverlayState"
        selectionState: overlay.selectionState
        editing: overlay.editing
        width: overlay.width
        height: overlay.height
    }

    // Shade: four bands around the frame.
    component Shade: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    Shade { x: 0; y: 0; width: overlay.width; height: overlay.frame.y }
    Shade { x: 0; y: overlay.frame.y + overlay.frame.height; width: overlay.width; height: overlay.height - y }
    Shade { x: 0; y: overlay.frame.y; width: overlay.frame.x; height: overlay.frame.height }
    Shade {
        x: overlay.frame.x + overlay.frame.width
        y: overlay.frame.y
        width: overlay.width - x
        height: overlay.frame.height
    }

    // Thirds.
    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            x: overlay.frame.x + overlay.frame.width * (index + 1) / 3
            y: overlay.frame.y
            width: 0.8
            height: overlay.frame.height
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }
    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            x: overlay.frame.x
            y: overlay.frame.y + overlay.frame.height * (index + 1) / 3
            width: overlay.frame.width
            height: 0.8
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }

    // A drag in overlay coordinates, reported as the translation since it began.
    component DragArea: MouseArea {
        property int corner: -1
        property point origin
        property bool moved: false
        preventStealing: true
        onPressed: (mouse) => {
            origin = mapToItem(overlay, mouse.x, mouse.y)
            moved = false
        }
        onPositionChanged: (mouse) => {
            const at = mapToItem(overlay, mouse.x, mouse.y)
            if (!moved && Math.hypot(at.x - origin.x, at.y - origin.y) < 1) return
            moved = true
            cropState.drag(corner, at.x - origin.x, at.y - origin.y)
        }
        onReleased: if (moved) cropState.finish()
        onCanceled: if (moved) cropState.finish()
    }

    Rectangle {
        objectName: "cropFrame"
        x: overlay.frame.x
        y: overlay.frame.y
        width: overlay.frame.width
        height: overlay.frame.height
        color: "transparent"
        border.width: 1.5
        border.color: "white"
        DragArea {
            objectName: "cropMoveArea"
            anchors.fill: parent
        }
    }

    Repeater {
        model: 4
        delegate: Item {
            id: handle
            required property int index
            objectName: "cropHandle" + index
            x: overlay.frame.x + (index % 2 === 1 ? overlay.frame.width : 0) - 8
            y: overlay.frame.y + (index >= 2 ? overlay.frame.height : 0) - 8
            width: 16
            height: 16
            Rectangle {
                x: 0
                y: 1
                width: 16
                height: 16
                radius: 2
                color: Qt.rgba(0, 0, 0, 0.5)
            }
            Rectangle {
                anchors.fill: parent
                radius: 2
                color: "white"
            }
            DragArea {
                anchors.fill: parent
                corner: handle.index
            }
        }
    }
}
