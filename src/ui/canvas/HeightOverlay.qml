pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Canvas

// The height band over the drawn photo: the shaded band with its label, and its top and bottom
// lines, each dragged by a knob or anywhere along it.
Item {
    id: overlay
    objectName: "heightOverlay"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    readonly property HeightOverlayState toolState: tool

    HeightOverlayState {
        id: tool
        objectName: "heightOverlayState"
        selectionState: overlay.selectionState
        editTools: overlay.editTools
        editOperations: overlay.editOperations
        editing: overlay.editing
        width: overlay.width
        height: overlay.height
    }

    Rectangle {
        objectName: "heightBand"
        y: tool.top
        width: overlay.width
        height: Math.max(tool.bottom - tool.top, 0)
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (tool.top + tool.bottom) / 2 - 9
        text: qsTr("Phạm vi kéo giãn")
        color: "white"
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.6)
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Medium
    }

    component Line: Item {
        id: line
        property real at
        signal moved(real y)
        y: at - 22
        width: overlay.width
        height: 44
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1.5
            color: "white"
            border.width: 0
        }
        ShadowedCircle {
            anchors.centerIn: parent
            diameter: 30
            shadowColor: Qt.rgba(0, 0, 0, 0.4)
            shadowBlur: 3
            Symbol {
                anchors.centerIn: parent
                symbol: "arrow.up.and.down"
                size: 12
                weight: Font.Bold
                color: "black"
            }
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.SizeVerCursor
            onPressed: (mouse) => line.moved(mapToItem(overlay, mouse.x, mouse.y).y)
            onPositionChanged: (mouse) => line.moved(mapToItem(overlay, mouse.x, mouse.y).y)
        }
    }

    Line {
        objectName: "heightTopLine"
        at: tool.top
        onMoved: (y) => tool.moveTop(y)
    }
    Line {
        objectName: "heightBottomLine"
        at: tool.bottom
        onMoved: (y) => tool.moveBottom(y)
    }
}
