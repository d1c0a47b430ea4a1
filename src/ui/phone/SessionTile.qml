import QtQuick
import Velmora.Kit
import Velmora.Home
import Velmora.Phone

// One recent session on the receive-shots page: the square cover (greyed when its folder is gone),
// its badge, the name and the photo count. A tap opens the project; the menu is the state's.
Item {
    id: tile
    objectName: "sessionTile"
    required property PhoneSessionsState sessions
    required property string albumId
    required property string name
    required property int photoCount
    required property bool missing
    required property bool activeProject
    required property var cover
    required property bool hasCover
    property bool cameraOpen: false
    property real side: 124

    readonly property int badge: sessions.badge(missing, activeProject, cameraOpen)

    width: side
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: tile.side
        spacing: 6
        Item {
            width: tile.side
            height: tile.side
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.panelRaised
                opacity: tile.missing ? 0.45 : 1
            }
            CoverPicture {
                anchors.fill: parent
                visible: tile.hasCover
                image: tile.cover
                grayscale: tile.missing
                cornerRadius: 12
                opacity: tile.missing ? 0.45 : 1
            }
            Symbol {
                anchors.centerIn: parent
                visible: !tile.hasCover
                symbol: "photo.stack"
                size: 26
                color: Theme.secondary
            }
            MissingFolderBadge {
                x: 6
                y: 6
                visible: tile.badge === SessionBadges.MissingFolder
            }
            Rectangle {
                objectName: "sessionStateBadge"
                x: 6
                y: 6
                visible: tile.badge === SessionBadges.Shooting || tile.badge === SessionBadges.Receiving
                width: stateLabel.implicitWidth + 14
                height: stateLabel.implicitHeight + 8
                radius: height / 2
                color: tile.badge === SessionBadges.Shooting ? Theme.accent2 : Qt.rgba(0, 0, 0, 0.6)
                CompactLabel {
                    id: stateLabel
                    anchors.centerIn: parent
                    symbol: tile.badge === SessionBadges.Shooting ? "record.circle" : "cable.connector"
                    text: tile.badge === SessionBadges.Shooting ? qsTr("Đang chụp") : qsTr("Nhận ảnh chụp")
                    size: 11
                    semibold: true
                    color: "white"
                }
            }
        }
        Text {
            objectName: "sessionTileName"
            width: tile.side
            text: tile.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Text {
            text: qsTr("%1 ảnh").arg(tile.photoCount)
            textFormat: Text.PlainText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    // A touch screen's way to the menu is a long press.
    TapHandler {
        onTapped: tile.sessions.open(tile.albumId)
        onLongPressed: {
            menu.menu.build();
            menu.menu.popup(tile, point.position.x, point.position.y);
        }
    }
    AppContextMenu {
        id: menu
        title: tile.name
        sections: () => HomeMenu.entries(tile.sessions.menu(tile.albumId), e => tile.sessions.run(e.command, e.id))
    }
}
