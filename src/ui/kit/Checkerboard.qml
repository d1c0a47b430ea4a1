import QtQuick
import Velmora.Kit

// The grey checkerboard under a photo's transparent areas: 10-point squares, the top-left one light.
Rectangle {
    color: Qt.rgba(0.2, 0.2, 0.2, 1)

    Canvas {
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            if (height <= 0) return;
            ctx.fillStyle = Qt.rgba(1, 1, 1, 0.12);
            for (let y = 0; y < height; y += 10) {
                for (let x = 0; x < width; x += 10) {
                    if ((y / 10 + x / 10) % 2 === 0) ctx.fillRect(x, y, 10, 10);
                }
            }
        }
    }
}
