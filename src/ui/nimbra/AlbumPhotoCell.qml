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
    width: tile
    height: tile

    function menuSections() {
        const photo = cell.i;
        const state = cell.detail;
        const first = [
            MenuActions.entry({ title: qsTranslate("Velmora", "Đặt làm ảnh bìa"), icon: "photo.on.rectangle",
                                enabled: state.canMakeCover(photo), action: function() { state.setCover(photo) } }),
            MenuActions.entry({ title: qsTranslate("Velmora", "Xem trên trang khách"), icon: "arrow.up.forward.square",
                                action: function() { state.openGuestPage(photo) } })
        ];
        if (!state.live) return [first];
        return [first, [MenuActions.entry({ title: qsTranslate("Velmora", "Xoá khỏi album"), icon: "trash",
                                            role: "destructive", action: function() { state.askRemove([photo]) } })]];
    }

    Item {
        id: square
        anchors.fill: parent
        opacity: cell.detail.picking && !cell.selected ? 0.75 : 1
        layer.enabled: true
        layer.smooth: true

        RemoteThumb {
            objectName: "cellThumb"
            anchors.fill: parent
            source: cell.thumb
            fill: Theme.panelRaised
            radius: 10
            settle: 100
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
        // In selection mode a click anywhere on the square, the check included, toggles the photo.
        onClicked: if (cell.detail.picking) cell.detail.toggle(cell.i)
        ToolTip.visible: containsMouse && !cell.detail.picking
        ToolTip.delay: 600
        ToolTip.text: cell.tip
    }
    AppContextMenu {
        enabled: !cell.detail.picking
        title: cell.name
        sections: cell.menuSections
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
    AppMenuButton {
        id: menuButton
        objectName: "cellMenu"
        visible: !cell.detail.picking
        anchors.right: parent.right
        anchors.top: parent.top
        width: cell.touch ? 44 : 34
        height: width
        title: cell.name
        sections: cell.menuSections
        ToolTip.visible: hovered
        ToolTip.text: qsTranslate("Velmora", "Tuỳ chọn ảnh")
        label: Component {
            Item {
                implicitWidth: menuButton.width
                implicitHeight: menuButton.height
                Rectangle {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    radius: 14
                    color: Qt.rgba(0, 0, 0, 0.55)
                    Symbol { anchors.centerIn: parent; symbol: "ellipsis"; size: 13; weight: Font.Bold; color: "white" }
                }
            }
        }
    }
}
