import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community
import Velmora.Home
import Velmora.Phone

// One cell of the looks grid: the look on the current photo (or the community item's preview),
// its ring, badges and name. A tap asks the panel to apply it.
Item {
    id: cell
    objectName: "lookCell"
    required property int index
    required property string lookKey
    required property string name
    required property bool on
    required property bool none
    required property bool downloaded
    required property bool tether
    required property bool busy
    required property bool remote
    required property string remoteURL
    required property var picture
    required property bool hasPicture
    property real side: 82
    signal tapped(int row)

    width: side
    height: side + 3 + nameText.implicitHeight

    Item {
        id: square
        objectName: "lookSquare"
        width: cell.side
        height: cell.side
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.panelRaised
        }
        CoverPicture {
            objectName: "lookPicture"
            anchors.fill: parent
            visible: !cell.remote && cell.hasPicture
            image: cell.picture
            cornerRadius: 8
        }
        CommunityThumb {
            anchors.fill: parent
            visible: cell.remote
            address: cell.remoteURL
        }
        Rectangle {
            visible: cell.busy
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.5)
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                running: cell.busy
            }
        }
        Symbol {
            visible: cell.none && !cell.busy
            anchors.centerIn: parent
            symbol: "nosign"
            size: 18
            color: "white"
        }
        Symbol {
            visible: cell.downloaded
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3
            symbol: "arrow.down.circle.fill"
            size: 13
            color: "white"
        }
        Rectangle {
            visible: cell.tether
            x: 3
            y: 3
            width: 17
            height: 17
            radius: 8.5
            color: Theme.accent2
            Symbol { anchors.centerIn: parent; symbol: "cable.connector"; size: 9; color: "white" }
        }
        Rectangle {
            objectName: "lookRing"
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: cell.on ? 2.5 : 1
            border.color: cell.on ? Theme.accent : Theme.stroke
        }
    }
    Text {
        id: nameText
        objectName: "lookName"
        anchors.top: square.bottom
        anchors.topMargin: 3
        width: cell.side
        horizontalAlignment: Text.AlignHCenter
        text: cell.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: cell.on ? Theme.text : Theme.withAlpha(Theme.text, 0.78)
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: cell.on ? Font.DemiBold : Font.Medium
    }
    TapHandler { onTapped: cell.tapped(cell.index) }
}
