import QtQuick

// A dashed line drawn inside a rounded rectangle (by default 6 on, 5 off, 1.5 wide).
Canvas {
    id: root
    property color color: "white"
    property real radius: 10
    property real lineWidth: 1.5
    property real dash: 6
    property real gap: 5

    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const inset = lineWidth / 2;
        ctx.strokeStyle = color;
        ctx.lineWidth = lineWidth;
        if (ctx.setLineDash) ctx.setLineDash([dash / lineWidth, gap / lineWidth]);
        ctx.beginPath();
        ctx.roundedRect(inset, inset, width - lineWidth, height - lineWidth, radius - inset, radius - inset);
        ctx.stroke();
    }
}
