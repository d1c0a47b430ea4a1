pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Canvas

// The slim bands over the drawn photo: each band turned about its centre with its waist mark,
// the selected one solid with its four size handles and its turn knob.
Item {
    id: overlay
    objectName: "slimOverlay"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    readonly property SlimOverlayState toolState: tool

    SlimOverlayState {
        id: tool
        objectName: "slimOverlayState"
        selectionState: overlay.selectionState
        editTools: overlay.editTools
        editOperations: overlay.editOperations
        editing: overlay.editing
        width: overlay.width
        height: overlay.height
    }

    MouseArea {
        objectName: "slimSurface"
        anchors.fill: parent
        onClicked: (mouse) => tool.tap(mouse.x, mouse.y)
    }

    // A drag that reports the pointer in overlay points, or the translation since its press.
    component HandleDrag: MouseArea {
        id: drag
        property point origin
        signal moved(real x, real y, real tx, real ty)
        signal finished()
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => {
            origin = mapToItem(overlay, mouse.x, mouse.y)
            moved(origin.x, origin.y, 0, 0)
        }
        onPositionChanged: (mouse) => {
            const at = mapToItem(overlay, mouse.x, mouse.y)
            moved(at.x, at.y, at.x - origin.x, at.y - origin.y)
        }
        onReleased: finished()
        onCanceled: finished()
    }

    // A row per place: a moved band keeps its view and the drag under way.
    Repeater {
        model: tool.bands
        delegate: Item {
            id: band
            required property int index
            required property real cx
            required property real cy
            required property real bandWidth
            required property real bandHeight
            required property real angle
            required property bool selected
            readonly property bool chosen: band.selected
            objectName: "slimBand" + band.index
            x: band.cx - width / 2
            y: band.cy - height / 2
            width: band.bandWidth
            height: band.bandHeight
            rotation: band.angle

            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(1, 1, 1, band.chosen ? 0.06 : 0.02)
                border.width: 3.5
                border.color: Qt.rgba(0, 0, 0, 0.3)
            }
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, band.chosen ? 1.0 : 0.6)
                    strokeWidth: band.chosen ? 1.5 : 1.2
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    joinStyle: ShapePath.MiterJoin
                    miterLimit: 10
                    strokeStyle: band.chosen ? ShapePath.SolidLine : ShapePath.DashLine
                    dashPattern: [5 / strokeWidth, 4 / strokeWidth]
                    PathPolyline {
                        path: [Qt.point(0, 0), Qt.point(band.width, 0), Qt.point(band.width, band.height),
                               Qt.point(0, band.height), Qt.point(0, 0)]
                    }
                }
                // The waist mark: two curves bowing towards the middle.
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, band.chosen ? 0.95 : 0.5)
                    strokeWidth: 2
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: 0.22 * band.width; startY: 0.1 * band.height
                    PathQuad { x: 0.22 * band.width; y: 0.9 * band.height; controlX: 0.31 * band.width; controlY: 0.5 * band.height }
                    PathMove { x: 0.78 * band.width; y: 0.1 * band.height }
                    PathQuad { x: 0.78 * band.width; y: 0.9 * band.height; controlX: 0.69 * band.width; controlY: 0.5 * band.height }
                }
            }
            HandleDrag {
                objectName: "slimBandDrag" + band.index
                onMoved: (x, y, tx, ty) => tool.moveBand(band.index, tx, ty)
                onFinished: tool.endMove()
            }
        }
    }

    component Pill: Item {
        id: pill
        property point centre
        property bool upright: true
        property string name
        signal dragged(real x, real y)
        objectName: name
        x: centre.x - 20
        y: centre.y - 20
        width: 40
        height: 40
        rotation: tool.handleAngle
        Rectangle {
            anchors.centerIn: parent
            width: pill.upright ? 7 : 26
            height: pill.upright ? 26 : 7
            radius: 3.5
            color: "white"
            border.width: 0.5
            border.color: Qt.rgba(0, 0, 0, 0.5)
        }
        HandleDrag { onMoved: (x, y, tx, ty) => pill.dragged(x, y) }
    }

    Repeater {
        model: 2
        delegate: Pill {
            required property int index
            visible: tool.selected >= 0
            name: "slimWidthHandle" + index
            centre: tool.widthHandles[index] ?? Qt.point(0, 0)
            upright: true
            onDragged: (x, y) => tool.resizeWidth(x, y)
        }
    }
    Repeater {
        model: 2
        delegate: Pill {
            required property int index
            visible: tool.selected >= 0
            name: "slimLengthHandle" + index
            centre: tool.lengthHandles[index] ?? Qt.point(0, 0)
            upright: false
            onDragged: (x, y) => tool.resizeLength(x, y)
        }
    }
    Item {
        objectName: "slimTurnKnob"
        visible: tool.selected >= 0
        x: tool.knob.x - 20
        y: tool.knob.y - 20
        width: 40
        height: 40
        ShadowedCircle {
            anchors.centerIn: parent
            diameter: 24
            Symbol {
                anchors.centerIn: parent
                symbol: "arrow.triangle.2.circlepath"
                size: 10
                weight: Font.Bold
                color: "black"
            }
        }
        HandleDrag { onMoved: (x, y, tx, ty) => tool.turn(x, y) }
    }

    ToolHint {
        visible: tool.showHint
        text: qsTr("Chạm vào eo, tay hoặc chân để đặt khung")
    }
}
