pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Browse
import Velmora.Kit
import Velmora.Nimbra

// A row of 52-point thumbnails of a request or a link, each with the signs of its lists.
ListView {
    id: strip
    required property ThumbStrip thumbs
    property bool marks: true

    orientation: ListView.Horizontal
    spacing: 5
    implicitHeight: 52
    visible: count > 0
    clip: true
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds
    model: strip.thumbs
    delegate: Rectangle {
        id: cell
        required property url thumb
        required property string name
        required property bool print
        required property bool heart
        width: 52
        height: 52
        radius: 7
        color: Theme.panelRaised
        RemoteThumb {
            anchors.fill: parent
            visible: String(cell.thumb) !== ""
            source: cell.thumb
            radius: 7
            fill: Theme.panelRaised
        }
        Rectangle {
            visible: strip.marks
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            width: signs.implicitWidth + 6
            height: signs.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.6)
            Row {
                id: signs
                anchors.centerIn: parent
                spacing: 2
                Text { visible: cell.print; text: "🖨"; textFormat: Text.PlainText; font.pixelSize: 9; color: "white" }
                SymbolLabel { visible: cell.heart; symbol: "heart.fill"; symbolSize: 8; color: Theme.accent2 }
            }
        }
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.text: cell.name
    }
}
