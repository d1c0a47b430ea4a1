import QtQuick
import QtQuick.Shapes

// Darkens everything outside the crop rectangle, far beyond the view's own edges, and outlines it.
// `crop` is its size, `centre` its centre's offset from the view's centre (x right, y down).
Item {
    id: shade
    property size crop
    property point centre
    readonly property real cropLeft: (width - crop.width) / 2 + centre.x
    readonly property real cropTop: (height - crop.height) / 2 + centre.y

    Shape {
        anchors.fill: parent
        ShapePath {
            fillRule: ShapePath.OddEvenFill
            fillColor: Qt.rgba(0, 0, 0, 0.72)
            strokeColor: "transparent"
            startX: -4000; startY: -4000
            PathLine { x: shade.width + 4000; y: -4000 }
            PathLine { x: shade.width + 4000; y: shade.height + 4000 }
            PathLine { x: -4000; y: shade.height + 4000 }
            PathLine { x: -4000; y: -4000 }
            PathMove { x: shade.cropLeft; y: shade.cropTop }
            PathLine { x: shade.cropLeft + shade.crop.width; y: shade.cropTop }
            PathLine { x: shade.cropLeft + shade.crop.width; y: shade.cropTop + shade.crop.height }
            PathLine { x: shade.cropLeft; y: shade.cropTop + shade.crop.height }
            PathLine { x: shade.cropLeft; y: shade.cropTop }
        }
    }
    Rectangle {
        objectName: "cropOutline"
        x: shade.cropLeft
        y: shade.cropTop
        width: shade.crop.width
        height: shade.crop.height
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.6)
        border.width: 1
    }
}
