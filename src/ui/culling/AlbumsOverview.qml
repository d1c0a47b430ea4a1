pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Culling

// The page the grid shows for the albums overview: the projects, then the smart and manual
// albums, as cards; a click on a card browses it. A group without albums shows nothing.
Flickable {
    id: overview
    objectName: "albumsOverview"
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Projects projects

    contentWidth: width
    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    readonly property real innerWidth: width - 32
    readonly property int columns: Math.max(1, Math.floor((innerWidth + 14) / (200 + 14)))
    readonly property real cardWidth: (innerWidth - (columns - 1) * 14) / columns

    // The projects or the other albums under their title.
    component AlbumGroup: Column {
        id: group
        property string title
        property bool projects: false
        objectName: group.projects ? "projectsGroup" : "albumsGroup"
        visible: cards.count > 0
        width: column.width
        spacing: 20

        AlbumCardModel {
            id: cards
            catalog: overview.catalog
            browsing: overview.browsing
            projects: overview.projects
            projectGroup: group.projects
        }
        Text {
            text: group.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Flow {
            width: parent.width
            spacing: 14
            Repeater {
                model: cards
                delegate: AlbumCard {
                    width: overview.cardWidth
                    catalog: overview.catalog
                    onBrowse: (albumId) => cards.browse(albumId)
                }
            }
        }
    }

    Column {
        id: column
        x: 16
        y: 16
        width: overview.innerWidth
        spacing: 20

        AlbumGroup { title: qsTr("Phiên chụp"); projects: true }
        AlbumGroup { title: qsTr("Album"); projects: false }
    }

    component AlbumCard: Rectangle {
        id: card
        required property string albumId
        required property string name
        required property string symbol
        required property string counts
        required property bool active
        required property string coverId
        property PhotoCatalog catalog
        signal browse(string albumId)

        objectName: "albumCard_" + name
        implicitHeight: cardColumn.implicitHeight + 16
        radius: 10
        color: Theme.panel

        Column {
            id: cardColumn
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 6
            Rectangle {
                width: parent.width
                height: 140
                radius: 8
                color: Theme.panelRaised
                PhotoPicture {
                    id: cover
                    objectName: "albumCover"
                    anchors.fill: parent
                    catalog: card.catalog
                    photoId: card.coverId
                    fill: true
                    cornerRadius: 8
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: !cover.ready
                    symbol: card.symbol
                    size: 30
                    color: Theme.secondary
                }
                Rectangle {
                    objectName: "shootingBadge"
                    visible: card.active
                    x: parent.width - width - 6
                    y: 6
                    width: badgeRow.implicitWidth + 12
                    height: badgeRow.implicitHeight + 6
                    radius: height / 2
                    color: Theme.accent2
                    Row {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 3
                        Symbol { symbol: "record.circle"; size: 10; color: Theme.text }
                        Text {
                            text: qsTr("Đang chụp")
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            Row {
                spacing: 6
                Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: card.symbol; size: 12; color: Theme.secondary }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: cardColumn.width - 20
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
            Text {
                objectName: "albumCounts"
                text: card.counts
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: card.browse(card.albumId)
        }
    }
}
