import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Nimbra

// A pick that waits for the photographer: its own thumbnail dimmed, a "Chờ chọn" badge and a
// dashed outline; a click opens the comparison.
Item {
    id: tile
    required property url file
    required property string name
    property real size: 120
    readonly property real inset: 0.75   // half the outline's width, so it is drawn inside
    // A rounded square of radius 10 inside the tile's edge.
    readonly property string outline: {
        const a = inset, b = size - inset, r = 10;
        return "M " + (a + r) + " " + a + " H " + (b - r) + " A " + r + " " + r + " 0 0 1 " + b + " " + (a + r)
             + " V " + (b - r) + " A " + r + " " + r + " 0 0 1 " + (b - r) + " " + b
             + " H " + (a + r) + " A " + r + " " + r + " 0 0 1 " + a + " " + (b - r)
             + " V " + (a + r) + " A " + r + " " + r + " 0 0 1 " + (a + r) + " " + a + " Z";
    }
    signal clicked()

    objectName: "waitingTile_" + name
    width: size
    height: size

    LocalPickThumb {
        objectName: "waitingThumb"
        anchors.fill: parent
        url: tile.file
        radius: 10
        opacity: 0.45
    }
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 6
        width: badge.implicitWidth + 12
        height: badge.implicitHeight + 4
        radius: height / 2
        color: Theme.warning
        Text {
            id: badge
            anchors.centerIn: parent
            text: qsTranslate("Velmora", "Chờ chọn")
            textFormat: Text.PlainText
            font.pixelSize: Math.round(9.5)
            font.bold: true
            color: "black"
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.withAlpha(Theme.warning, 0.7)
            strokeWidth: 1.5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            // Qt measures dashes in line widths.
            dashPattern: [5 / 1.5, 3 / 1.5]
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            PathSvg { path: tile.outline }
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: tile.name
    TapHandler { onTapped: tile.clicked() }
}
