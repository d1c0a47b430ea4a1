pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Canvas

// The zoom circles over the drawn photo: a ring per circle, the selected one solid with an outer
// dashed ring and its resize handle.
Item {
    id: overlay
    objectName: "zoomOverlay"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    readonly property ZoomOverlayState toolState: tool

    ZoomOverlayState {
        id: tool
        objectName: "zoomOverlayState"
        selectionState: overlay.selectionState
        editTools: overlay.editTools
        editOperations: overlay.editOperations
        editing: overlay.editing
        width: overlay.width
        height: overlay.height
    }

    MouseArea {
        objectName: "zoomSurface"
        anchors.fill: parent
        onClicked: (mouse) => tool.tap(mouse.x, mouse.y)
    }

    component Ring: ShapePath {
        id: ring
        property real r
        property point c
        fillColor: "transparent"
        miterLimit: 10
        PathAngleArc { centerX: ring.c.x; centerY: ring.c.y; radiusX: ring.r; radiusY: ring.r; startAngle: 0; sweepAngle: 360 }
    }

    // A row per place: a moved circle keeps its view and the drag under way.
    Repeater {
        model: tool.circles
        delegate: Item {
            id: circle
            required property int index
            required property real cx
            required property real cy
            required property real radius
            required property bool selected
            readonly property bool chosen: circle.selected
            readonly property point c: Qt.point(circle.cx, circle.cy)
            objectName: "zoomCircle" + circle.index
            anchors.fill: parent
            Shape {
                anchors.fill: parent
                Ring { r: circle.radius; c: circle.c; strokeColor: Qt.rgba(0, 0, 0, 0.35); strokeWidth: 3.5 }
                Ring {
                    r: circle.radius
                    c: circle.c
                    strokeColor: Qt.rgba(1, 1, 1, circle.chosen ? 1 : 0.6)
                    strokeWidth: circle.chosen ? 1.8 : 1.2
                    strokeStyle: circle.chosen ? ShapePath.SolidLine : ShapePath.DashLine
                    dashPattern: [5 / strokeWidth, 4 / strokeWidth]
                }
            }
            Shape {
                visible: circle.chosen
                anchors.fill: parent
                Ring {
                    r: circle.radius * 1.25
                    c: circle.c
                    strokeColor: Qt.rgba(1, 1, 1, 0.7)
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [3, 4]
                }
            }
            MouseArea {
                objectName: "zoomCircleDrag" + circle.index
                property point origin
                x: circle.c.x - circle.radius
                y: circle.c.y - circle.radius
                width: circle.radius * 2
                height: width
                preventStealing: true
                onPressed: (mouse) => {
                    origin = mapToItem(overlay, mouse.x, mouse.y)
                    tool.moveCircle(circle.index, 0, 0)
                }
                onPositionChanged: (mouse) => {
                    const at = mapToItem(overlay, mouse.x, mouse.y)
                    tool.moveCircle(circle.index, at.x - origin.x, at.y - origin.y)
                }
                onReleased: tool.endMove()
                onCanceled: tool.endMove()
            }
        }
    }

    Item {
        objectName: "zoomHandle"
        visible: tool.selected >= 0
        x: tool.handle.x - 22
        y: tool.handle.y - 22
        width: 44
        height: 44
        ShadowedCircle {
            anchors.centerIn: parent
            diameter: 26
            Symbol {
                anchors.centerIn: parent
                symbol: "arrow.up.left.and.arrow.down.right"
                size: 10
                weight: Font.Bold
                color: "black"
            }
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: (mouse) => {
                const at = mapToItem(overlay, mouse.x, mouse.y)
                tool.resize(at.x, at.y)
            }
            onPositionChanged: (mouse) => {
                const at = mapToItem(overlay, mouse.x, mouse.y)
                tool.resize(at.x, at.y)
            }
        }
    }

    ToolHint {
        visible: tool.showHint
        text: qsTr("Chạm vào phần cần phóng to hoặc thu nhỏ")
    }
}
