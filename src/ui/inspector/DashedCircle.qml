import QtQuick
import QtQuick.Shapes
import Velmora.Kit

// The outline of "no colour label": a dashed circle inside the item's bounds.
Shape {
    id: circle
    property color strokeColor: Theme.secondary
    property real lineWidth: 1.2

    ShapePath {
        strokeColor: circle.strokeColor
        strokeWidth: circle.lineWidth
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [2 / circle.lineWidth, 2 / circle.lineWidth]
        PathAngleArc {
            centerX: circle.width / 2
            centerY: circle.height / 2
            radiusX: (circle.width - circle.lineWidth) / 2
            radiusY: (circle.height - circle.lineWidth) / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
