import QtQuick
import Velmora.Kit

// A symbol filled with the accent gradient. Painted on a canvas, so it also draws under the
// software renderer, which has no shader to fill text with a gradient.
Canvas {
    id: root
    property string symbol
    property real size: 40
    property int weight: Font.Light

    implicitWidth: Math.ceil(size * 1.2)
    implicitHeight: Math.ceil(size * 1.2)
    onSymbolChanged: requestPaint()
    onSizeChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        if (symbol === "") return;
        const gradient = ctx.createLinearGradient(0, 0, width, 0);
        gradient.addColorStop(0, Theme.accent);
        gradient.addColorStop(1, Theme.accent2);
        ctx.fillStyle = gradient;
        ctx.font = (weight === Font.Light ? "300 " : "") + Math.round(size) + "px '" + Symbols.fontFamily + "'";
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        ctx.fillText(Symbols.glyph(symbol), width / 2, height / 2);
    }
}
