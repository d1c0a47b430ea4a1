import QtQuick
import Velmora.Kit
import Velmora.Home
import Velmora.Phone

// One card of the feed's recent projects: a 128 × 168 cover with the photo count, the name and
// the earliest capture date (the creation date without one). A tap opens the project.
Column {
    id: card
    objectName: "phoneProjectCard"
    required property PhoneSessionsState sessions
    required property string albumId
    required property string name
    required property int photoCount
    required property string dateText
    required property var cover
    required property bool hasCover

    spacing: 7
    width: 128

    Item {
        width: 128
        height: 168
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.panelRaised
        }
        CoverPicture {
            anchors.fill: parent
            visible: card.hasCover
            image: card.cover
            cornerRadius: 18
        }
        Symbol {
            anchors.centerIn: parent
            visible: !card.hasCover
            symbol: "photo.stack"
            size: 26
            color: Theme.tertiary
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            width: count.implicitWidth + 14
            height: count.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.55)
            Text {
                id: count
                anchors.centerIn: parent
                text: String(card.photoCount)
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
            }
        }
        TapHandler { onTapped: card.sessions.open(card.albumId) }
    }
    Text {
        objectName: "phoneProjectName"
        width: 128
        text: card.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(13.5)
        font.weight: Font.Medium
    }
    Text {
        text: card.dateText
        textFormat: Text.PlainText
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(11.5)
    }
}
