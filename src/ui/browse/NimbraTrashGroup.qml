pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Browse

// One album's trashed photos: its title, count and "Khôi phục tất cả", then their grid. A click on
// a cell picks or unpicks it, with the pick mode on or off.
Column {
    id: root
    required property string galleryId
    required property string title
    required property string countLine
    required property NimbraTrashPhotos photos
    signal restoreAll()
    signal togglePhoto(string id)

    spacing: 6
    topPadding: 10

    Row {
        width: parent.width
        spacing: 8
        Text {
            id: groupTitle
            objectName: "groupTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - groupCount.width - restoreAllButton.width - 2 * parent.spacing)
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            id: groupCount
            objectName: "groupCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.countLine
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Item {
            width: root.width - groupTitle.width - groupCount.width - restoreAllButton.width - 3 * parent.spacing
            height: 1
        }
        T.Button {
            id: restoreAllButton
            objectName: "groupRestoreAll"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Khôi phục tất cả")
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            contentItem: Text {
                text: restoreAllButton.text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(12.5)
                font.weight: Font.DemiBold
            }
            onClicked: root.restoreAll()
        }
    }

    // Columns at least 84 wide, 3 apart.
    Flow {
        id: grid
        objectName: "groupGrid"
        readonly property int columns: Math.max(1, Math.floor((width + spacing) / (84 + spacing)))
        readonly property real cell: (width - (columns - 1) * spacing) / columns
        width: parent.width
        spacing: 3
        Repeater {
            model: root.photos
            delegate: TrashPhotoCell {
                id: cell
                required property string photoId
                required property url thumb
                required property string cellLabel
                required picked
                objectName: "trashPhoto-" + photoId
                width: grid.cell
                height: grid.cell
                label: cellLabel
                RemoteThumb {
                    anchors.fill: parent
                    source: cell.thumb
                    fill: Theme.panelRaised
                    radius: 6
                }
                TapHandler {
                    onTapped: root.togglePhoto(cell.photoId)
                }
            }
        }
    }
}
