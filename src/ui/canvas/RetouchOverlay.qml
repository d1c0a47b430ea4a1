pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Canvas

// The heal and liquify brush over the drawn photo: the spot marks, the heal path being brushed
// and the brush cursor. The state decides; this view draws it and hands it the pointer.
Item {
    id: overlay
    objectName: "retouchOverlay"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    readonly property RetouchOverlayState toolState: tool

    RetouchOverlayState {
        id: tool
        objectName: "retouchOverlayState"
        selectionState: overlay.selectionState
        editTools: overlay.editTools
        editOperations: overlay.editOperations
        editing: overlay.editing
        width: overlay.width
        height: overlay.height
    }

    MouseArea {
        id: surface
        objectName: "retouchSurface"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.CrossCursor
        property int pressedMark: -1
        onPressed: (mouse) => {
            const mark = tool.markAt(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton) {
                if (mark >= 0) {
                    spotMenu.spot = mark
                    spotMenu.popup(surface, mouse.x, mouse.y)
                }
                return
            }
            pressedMark = mark
            if (mark < 0) tool.press(mouse.x, mouse.y, (mouse.modifiers & Qt.AltModifier) !== 0)
        }
        onPositionChanged: (mouse) => {
            if (pressed && pressedButtons & Qt.LeftButton && pressedMark < 0)
                tool.drag(mouse.x, mouse.y, (mouse.modifiers & Qt.AltModifier) !== 0)
            else
                tool.pointerAt(mouse.x, mouse.y)
        }
        onReleased: (mouse) => {
            if (mouse.button !== Qt.LeftButton) return
            if (pressedMark >= 0) tool.selectSpot(pressedMark)
            else tool.ended(mouse.x, mouse.y)
            pressedMark = -1
        }
        onCanceled: {
            if (pressedMark < 0) tool.ended(tool.hover.x, tool.hover.y)
            pressedMark = -1
        }
        onExited: tool.pointerLeft()
    }

    Menu {
        id: spotMenu
        objectName: "spotMenu"
        property int spot: -1
        MenuItem {
            objectName: "deleteSpot"
            text: qsTr("Xoá vết này")
            palette.windowText: Theme.danger
            onTriggered: tool.deleteSpot(spotMenu.spot)
        }
    }

    Repeater {
        model: tool.marks
        delegate: Shape {
            id: stroke
            required property int spot
            required property string path
            required property bool selected
            objectName: "spotMark" + stroke.spot
            anchors.fill: parent
            ShapePath {
                strokeColor: Qt.rgba(0, 0, 0, 0.35)
                strokeWidth: 3
                fillColor: "transparent"
                PathSvg { path: stroke.path }
            }
            ShapePath {
                strokeColor: Qt.rgba(1, 1, 1, stroke.selected ? 1.0 : 0.75)
                strokeWidth: stroke.selected ? 1.6 : 1.2
                fillColor: "transparent"
                PathSvg { path: stroke.path }
            }
        }
    }

    Shape {
        objectName: "healPathPreview"
        visible: tool.healPath.length >= 2
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.35)
            strokeWidth: tool.healPathWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            miterLimit: 10
            PathPolyline { path: tool.healPath }
        }
    }

    Item {
        objectName: "brushCursor"
        visible: tool.hovering
        x: tool.hover.x - tool.cursorRadius
        y: tool.hover.y - tool.cursorRadius
        width: tool.cursorRadius * 2
        height: width
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(0, 0, 0, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1.2
            border.color: Qt.rgba(1, 1, 1, 0.9)
        }
    }
}
