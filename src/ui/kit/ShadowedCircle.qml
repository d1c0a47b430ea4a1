import QtQuick
import Velmora.Kit

// A filled circle with a soft shadow and an optional inner border. Painted on a canvas (which
// overhangs the circle by `margin` for the shadow), so it draws under the software renderer too.
Item {
    id: root
    property real diameter: 11
    property color color: "white"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property color shadowColor: Qt.rgba(0, 0, 0, 0.5)
    property real shadowBlur: 2
    property real shadowOffsetY: 0
    readonly property real margin: shadowBlur * 2 + Math.abs(shadowOffsetY) + 1

    implicitWidth: diameter
    implicitHeight: diameter

    Canvas {
        id: canvas
        x: -root.margin
        y: -root.margin
        width: root.width + 2 * root.margin
        height: root.height + 2 * root.margin
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const radius = Math.min(root.width, root.height) / 2;
            const cx = width / 2, cy = height / 2;
            ctx.save();
            ctx.shadowColor = root.shadowColor;
            ctx.shadowBlur = root.shadowBlur;
            ctx.shadowOffsetY = root.shadowOffsetY;
            ctx.fillStyle = root.color;
            ctx.beginPath();
            ctx.arc(cx, cy, radius, 0, 2 * Math.PI);
            ctx.fill();
            ctx.restore();
            if (root.borderWidth > 0) {
                ctx.strokeStyle = root.borderColor;
                ctx.lineWidth = root.borderWidth;
                ctx.beginPath();
                ctx.arc(cx, cy, radius - root.borderWidth / 2, 0, 2 * Math.PI);
                ctx.stroke();
            }
        }
    }
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
}
