import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Phone

// One tile of the strip: its picture (a face's round thumbnail, else a tint dot, else the symbol)
// over its caption, in the accent when highlighted, with a dot when modified. A long press or a
// right click offers its reset.
Item {
    id: tile
    required property int index
    required property string title
    required property string caption
    required property string icon
    required property bool highlighted
    required property bool modified
    required property bool hasTint
    required property color tint
    required property rect face
    required property bool hasFace
    // The selection whose current photo the face thumbnails crop.
    property SelectionState selectionState: null
    required property bool beauty
    required property bool canReset
    signal tapped(int row)
    signal resetRequested(int row)

    objectName: "tile:" + title
    width: 66
    height: 56

    Column {
        anchors.centerIn: parent
        spacing: 4
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 24
            FaceThumb {
                objectName: "tileFace"
                visible: tile.hasFace
                anchors.centerIn: parent
                width: 26
                height: 26
                selectionState: tile.hasFace ? tile.selectionState : null
                bounds: tile.face
            }
            Rectangle {
                visible: !tile.hasFace && tile.hasTint
                anchors.centerIn: parent
                width: 18
                height: 18
                radius: 9
                color: tile.tint
            }
            Symbol {
                visible: !tile.hasFace && !tile.hasTint && tile.icon !== ""
                anchors.centerIn: parent
                symbol: tile.icon
                size: 18
                color: label.color
            }
        }
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62
            horizontalAlignment: Text.AlignHCenter
            text: tile.caption
            textFormat: Text.PlainText
            font.pointSize: 10.5 * 0.75
            font.weight: Font.Medium
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            color: tile.highlighted ? Theme.accent : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.82)
        }
    }
    Rectangle {
        objectName: "modifiedDot"
        visible: tile.modified
        x: parent.width - 12 - 6
        y: 5
        width: 6
        height: 6
        radius: 3
        color: Theme.accent2
    }
    TapHandler { onTapped: tile.tapped(tile.index) }
    TapHandler {
        enabled: tile.canReset
        acceptedButtons: Qt.RightButton
        onTapped: resetMenu.openReset()
    }
    TapHandler {
        enabled: tile.canReset
        onLongPressed: resetMenu.openReset()
    }
    MenuActionsContent {
        id: resetMenu
        objectName: "resetMenu"
        sections: function() {
            return [[{ title: qsTr("Đặt lại"), icon: "arrow.counterclockwise", role: "destructive",
                       action: () => tile.resetRequested(tile.index) }]]
        }
        function openReset() { build(); popup() }
    }
}
