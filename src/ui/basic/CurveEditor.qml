pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The point editor of one tone curve over the preview's histogram: a press near a point grabs it,
// a press elsewhere adds one on the curve, a point dragged out of the box or tapped twice goes.
// Every change arrives as `edited` with the whole list; the owner writes it and feeds it back.
Item {
    id: editor
    property var points: []   // {x, y} maps
    property color color: "white"
    property Rendering rendering: null
    property int histogramChannel: -1
    property bool overPhoto: false
    property real touchMargin: 0
    signal edited(var points)

    readonly property real side: Math.min(width, height)
    readonly property alias editing: curve

    implicitWidth: 240
    implicitHeight: 240

    CurveEditorState {
        id: curve
        points: editor.points
        overPhoto: editor.overPhoto
        side: editor.side
        onEdited: (list) => editor.edited(list)
    }

    Item {
        id: box
        objectName: "curveBox"
        anchors.centerIn: parent
        width: editor.side
        height: editor.side
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: editor.overPhoto ? 0 : 6
            color: editor.overPhoto ? Qt.rgba(0, 0, 0, 0.18) : Theme.canvas
        }
        HistogramView {
            objectName: "curveHistogram"
            anchors.fill: parent
            opacity: editor.overPhoto ? 0.35 : 0.6
            rendering: editor.rendering
            channel: editor.histogramChannel
        }
        Shape {
            anchors.fill: parent
            ShapePath {   // the grid
                strokeColor: Qt.rgba(1, 1, 1, editor.overPhoto ? 0.3 : 0.08)
                strokeWidth: 1
                fillColor: "transparent"
                PathMove { x: box.width * 0.25; y: 0 }
                PathLine { x: box.width * 0.25; y: box.height }
                PathMove { x: box.width * 0.5; y: 0 }
                PathLine { x: box.width * 0.5; y: box.height }
                PathMove { x: box.width * 0.75; y: 0 }
                PathLine { x: box.width * 0.75; y: box.height }
                PathMove { x: 0; y: box.height * 0.25 }
                PathLine { x: box.width; y: box.height * 0.25 }
                PathMove { x: 0; y: box.height * 0.5 }
                PathLine { x: box.width; y: box.height * 0.5 }
                PathMove { x: 0; y: box.height * 0.75 }
                PathLine { x: box.width; y: box.height * 0.75 }
            }
            ShapePath {   // the identity diagonal
                strokeColor: Qt.rgba(1, 1, 1, 0.15)
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 3]
                fillColor: "transparent"
                startX: 0
                startY: box.height
                PathLine { x: box.width; y: 0 }
            }
            ShapePath {   // the dark edge of the curve over a photo
                strokeColor: editor.overPhoto ? Qt.rgba(0, 0, 0, 0.45) : "transparent"
                strokeWidth: 4.5
                fillColor: "transparent"
                PathPolyline { path: curve.polyline }
            }
            ShapePath {
                strokeColor: editor.color
                strokeWidth: editor.overPhoto ? 2.5 : 2
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: curve.polyline }
            }
        }
        Repeater {
            model: curve.handles
            delegate: Rectangle {
                required property int index
                required property point modelData
                readonly property bool isActive: curve.active === index
                readonly property real r: editor.overPhoto ? (isActive ? 10 : 7) : (isActive ? 6 : 4.5)
                objectName: "curvePoint" + index
                x: modelData.x - r
                y: modelData.y - r
                width: 2 * r
                height: 2 * r
                radius: r
                color: isActive && curve.removing ? Theme.warning : "white"
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.6)
            }
        }
        Rectangle {
            objectName: "curveReadout"
            visible: editor.overPhoto && curve.readout !== ""
            x: 8
            y: 8
            width: readoutText.implicitWidth + 16
            height: readoutText.implicitHeight + 8
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.6)
            Text {
                id: readoutText
                anchors.centerIn: parent
                text: curve.readout
                color: "white"
                font.family: Theme.monoFontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: editor.overPhoto ? Qt.rgba(1, 1, 1, 0.35) : Theme.stroke
        }
    }
    MouseArea {
        objectName: "curveTouch"
        property point pressedAt
        x: box.x - editor.touchMargin
        y: box.y - editor.touchMargin
        width: box.width + 2 * editor.touchMargin
        height: box.height + 2 * editor.touchMargin
        preventStealing: true
        function change(mouse) {
            curve.change(mouse.x - editor.touchMargin, mouse.y - editor.touchMargin,
                         mouse.x - pressedAt.x, mouse.y - pressedAt.y)
        }
        onPressed: (mouse) => { pressedAt = Qt.point(mouse.x, mouse.y); change(mouse) }
        onPositionChanged: (mouse) => { if (pressed) change(mouse) }
        onReleased: curve.end()
        onCanceled: curve.end()
    }
}
