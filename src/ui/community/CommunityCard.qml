import QtQuick
import Velmora.Kit
import Velmora.Community

// One cell of the community grid: the 4:5 thumbnail, title, author and counts, the "hidden"
// badge and, in select mode, the pick mark. Taps are the grid's.
Rectangle {
    id: card
    property string title
    property string authorName
    property string authorPicture
    property string thumbnailURL
    property int likes: 0
    property bool liked: false
    property int downloads: 0
    property bool hidden: false   // status exactly "hidden"
    property bool picking: false  // select mode: a mark shows
    property bool checked: false

    implicitHeight: column.implicitHeight
    color: Theme.panel
    radius: 10
    clip: true

    Column {
        id: column
        width: parent.width

        CommunityThumb {
            id: thumb
            objectName: "cardThumb"
            width: parent.width
            height: width / 0.8
            address: card.thumbnailURL

            Rectangle {
                objectName: "hiddenBadge"
                visible: card.hidden
                x: 7
                y: 7
                radius: height / 2
                color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.85)
                width: hiddenText.implicitWidth + 12
                height: hiddenText.implicitHeight + 6
                Text {
                    id: hiddenText
                    anchors.centerIn: parent
                    text: qsTr("Đã ẩn")
                    color: "black"
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.bold: true
                }
            }
            Symbol {
                objectName: "pickMark"
                visible: card.picking
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                symbol: card.checked ? "checkmark.circle.fill" : "circle"
                size: 22
                weight: Font.DemiBold
                color: card.checked ? Theme.accent : "white"
            }
        }
        Column {
            width: parent.width
            padding: 10
            spacing: 5
            Text {
                width: parent.width - 20
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Row {
                spacing: 5
                width: parent.width - 20
                CommunityAvatar {
                    size: 16
                    picture: card.authorPicture
                    name: card.authorName
                }
                Text {
                    width: parent.width - 21
                    text: card.authorName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            Row {
                spacing: 10
                SymbolLabel {
                    symbol: card.liked ? "heart.fill" : "heart"
                    text: String(card.likes)
                    color: card.liked ? Theme.accent2 : Theme.secondary
                    spacing: 3
                    font.pixelSize: 11
                    implicitHeight: 14
                }
                SymbolLabel {
                    symbol: "arrow.down.circle"
                    text: String(card.downloads)
                    color: Theme.secondary
                    spacing: 3
                    font.pixelSize: 11
                    implicitHeight: 14
                }
            }
        }
    }
    Rectangle {
        objectName: "cardBorder"
        anchors.fill: parent
        color: "transparent"
        radius: card.radius
        border.width: card.picking && card.checked ? 2.5 : 1
        border.color: card.picking && card.checked ? Theme.accent : Theme.stroke
    }
}
