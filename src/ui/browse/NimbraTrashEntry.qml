pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Browse

// One entry of the Nimbra trash: a trashed album or private link as a row, or an album's trashed
// photos as a group. Its actions go to `trash`.
Item {
    id: entry
    required property NimbraTrashState trash
    required property int kind
    required property string rowId
    required property string title
    required property string detail
    required property int daysLeft
    required property string cellLabel
    required property url thumb
    required property bool checked
    required property NimbraTrashPhotos photos
    readonly property bool isGroup: kind === NimbraTrashRows.Photos
    objectName: (isGroup ? "trashGroup-" : "trashRow-") + rowId
    height: isGroup ? group.implicitHeight : row.implicitHeight

    TrashRowView {
        id: row
        visible: !entry.isGroup
        width: parent.width
        icon: entry.kind === NimbraTrashRows.Album ? "icloud" : "qrcode"
        thumbURL: entry.thumb
        title: entry.title
        detail: entry.detail
        cellLabel: entry.cellLabel
        daysLeft: entry.daysLeft
        check: entry.trash.picking ? entry.checked : null
        onToggle: entry.kind === NimbraTrashRows.Album ? entry.trash.toggleAlbum(entry.rowId)
                                                       : entry.trash.toggleShare(entry.rowId)
        onRestore: entry.kind === NimbraTrashRows.Album ? entry.trash.restoreAlbum(entry.rowId)
                                                        : entry.trash.restoreShare(entry.rowId)
        onPurge: entry.kind === NimbraTrashRows.Album ? entry.trash.askPurgeAlbum(entry.rowId)
                                                      : entry.trash.askPurgeShare(entry.rowId)
    }
    // The group is loaded from its file with what it shows: Qt 6.4's Loader cannot create a
    // component bound to this file.
    Loader {
        id: group
        active: entry.isGroup
        width: parent.width
        Component.onCompleted: setSource(Qt.resolvedUrl("NimbraTrashGroup.qml"), {
            "width": Qt.binding(() => entry.width),
            "galleryId": Qt.binding(() => entry.rowId),
            "title": Qt.binding(() => entry.title),
            "countLine": Qt.binding(() => entry.detail),
            "photos": Qt.binding(() => entry.photos)
        })
        Connections {
            target: group.item as NimbraTrashGroup
            function onRestoreAll() { entry.trash.restoreGroup(entry.rowId) }
            function onTogglePhoto(id: string) { entry.trash.togglePhoto(id) }
        }
    }
}
