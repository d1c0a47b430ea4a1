import QtQuick
import QtQuick.Controls.Basic
import Velmora.Browse
import Velmora.Kit
import Velmora.Nimbra

// One square of the album grid: the thumbnail (through RemoteThumb: its address carries the PIN),
// the video badge, the heart, the cover mark, and in selection mode the border and check; outside
// it the photo's menu behind the ellipsis and on a secondary click.
Item {
    id: cell
    required property AlbumDetailState detail
    required property int i
    required property url thumb
    required property bool hearted
    required property bool cover
    required property bool selected
    required property bool video
    required property string duration
    required property string name
    required property string tip
    property real tile: 120
    readonly property bool touch: Environment.touchIcons

    objectName: "albumCell_" + i
    // The photo's menu, at this point of this item: the screen holds the one menu its cells share.
    signal menuRequested(Item at, real x, real y)
    width: tile
    height: tile

    Item {
        id: square
        anchors.fill: parent
        opacity: cell.detail.picking && !cell.selected ? 0.75 : 1

        RemoteThumb {
            objectName: "cellThumb"
            anchors.fill: parent
            source: cell.thumb
            fill: Theme.panelRaised
            radius: 10
            settle: 150
        }
        VideoBadge {
            objectName: "cellVideo"
            visible: cell.video
            duration: cell.duration
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 6
        }
        Symbol {
            objectName: "cellHeart"
            visible: cell.hearted
            symbol: "heart.fill"
            color: Theme.accent2
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.5)
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
        }
        Rectangle {
            objectName: "cellCover"
            visible: cell.cover
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 6
            width: coverRow.implicitWidth + 12
            height: coverRow.implicitHeight + 4
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.65)
            Row {
                id: coverRow
                anchors.centerIn: parent
                spacing: 3
                Symbol { symbol: "photo.on.rectangle"; size: 9.5; color: "white" }
                Text {
                    text: qsTranslate("Velmora", "Bìa")
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(9.5)
                    font.bold: true
                    color: "white"
                }
            }
            HoverHandler { id: coverHover }
            ToolTip.visible: coverHover.hovered
            ToolTip.text: qsTranslate("Velmora", "Ảnh hiện khi chia sẻ link (Zalo, Messenger, Facebook)")
        }
        Rectangle {
            objectName: "cellSelection"
            visible: cell.detail.picking && cell.selected
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // In selection mode a click anywhere on the square, the check included, toggles the photo.
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                if (!cell.detail.picking) cell.menuRequested(area, mouse.x, mouse.y);
            } else if (cell.detail.picking) {
                cell.detail.toggle(cell.i);
            } else {
                cell.detail.view(cell.i);
            }
        }
        ToolTip.visible: containsMouse && !cell.detail.picking
        ToolTip.delay: 600
        ToolTip.text: cell.tip
    }
    Symbol {
        objectName: "cellCheck"
        visible: cell.detail.picking
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        symbol: cell.selected ? "checkmark.circle.fill" : "circle"
        size: 18
        color: cell.selected ? Theme.accent : "white"
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.6)
    }
    Item {
        id: menuButton
        objectName: "cellMenu"
        visible: !cell.detail.picking
        anchors.right: parent.right
        anchors.top: parent.top
        width: cell.touch ? 44 : 34
        height: width
        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.55)
            Symbol { anchors.centerIn: parent; symbol: "ellipsis"; size: 13; weight: Font.Bold; color: "white" }
        }
        MouseArea {
            id: menuArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: cell.menuRequested(menuButton, 0, menuButton.height)
            ToolTip.visible: containsMouse
            ToolTip.text: qsTranslate("Velmora", "Tuỳ chọn ảnh")
        }
    }
}
