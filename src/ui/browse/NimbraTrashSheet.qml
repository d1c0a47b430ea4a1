pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Browse

// The service's trash of the Nimbra albums: trashed albums, their trashed photos by album, and
// trashed private links. Nothing leaves a list before the service has answered: every action
// ends with a reload. Restoring never asks; deleting for good always does.
Popup {
    id: sheet
    objectName: "nimbraTrashSheet"

    readonly property NimbraTrashState trash: trashState

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: parent ? Math.max(Math.min(600, parent.width - 40), Math.min(520, parent.width)) : 600
    height: parent ? Math.max(Math.min(560, parent.height - 40), Math.min(440, parent.height)) : 560
    onAboutToShow: trashState.open()

    background: Rectangle {
        color: Theme.window
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    NimbraTrashState {
        id: trashState
        objectName: "nimbraTrashState"
    }

    TrashQuestion {
        questionTitle: trashState.questionTitle
        message: trashState.questionMessage
        button: trashState.questionButton
        asking: trashState.asking
        onApproved: trashState.approve()
        onDismissed: trashState.dismissQuestion()
    }

    contentItem: TrashFrame {
        id: frame
        title: QT_TRANSLATE_NOOP("Velmora", "Thùng rác Nimbra")
        note: QT_TRANSLATE_NOOP("Velmora", "Album và link riêng đã xoá. Khách không mở được nữa; tự xoá hẳn sau 30 ngày, hoặc sớm hơn vào ngày tự xoá của album.")
        empty: trashState.empty
        pickable: true
        picking: trashState.picking
        radius: 12
        clip: true
        onTogglePicking: trashState.picking = !trashState.picking
        onEmptyAll: trashState.askEmptyAll()
        onDismiss: sheet.close()

        inset: Column {
            width: frame.width
            TrashPickBar {
                objectName: "nimbraPickBar"
                visible: trashState.picking
                width: frame.width
                height: visible ? implicitHeight : 0
                count: trashState.pickedCount
                onClear: trashState.clearPicks()
                onRestore: trashState.restorePicked()
                onPurge: trashState.askPurgePicked()
            }
            NimbraPhotoBar {
                objectName: "nimbraPhotoBar"
                visible: !trashState.picking && trashState.pickedPhotoCount > 0
                width: frame.width
                height: visible ? implicitHeight : 0
                count: trashState.pickedPhotoCount
                onClear: trashState.clearPhotos()
                onRestore: trashState.restorePhotos()
                onPurge: trashState.askPurgePhotos()
            }
        }

        BusyIndicator {
            objectName: "nimbraTrashLoading"
            visible: trashState.loading
            running: visible
            width: frame.width - 32
            height: visible ? 40 : 0
        }
        Text {
            objectName: "nimbraTrashError"
            visible: trashState.error !== ""
            width: frame.width - 32
            text: trashState.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Repeater {
            model: trashState.rows
            delegate: Item {
                id: entry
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
                width: frame.width - 32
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
                    check: trashState.picking ? entry.checked : null
                    onToggle: entry.kind === NimbraTrashRows.Album ? trashState.toggleAlbum(entry.rowId)
                                                                   : trashState.toggleShare(entry.rowId)
                    onRestore: entry.kind === NimbraTrashRows.Album ? trashState.restoreAlbum(entry.rowId)
                                                                    : trashState.restoreShare(entry.rowId)
                    onPurge: entry.kind === NimbraTrashRows.Album ? trashState.askPurgeAlbum(entry.rowId)
                                                                  : trashState.askPurgeShare(entry.rowId)
                }
                // The group is loaded from its file with what it shows: Qt 6.4's Loader cannot
                // create a component bound to this file.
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
                        function onRestoreAll() { trashState.restoreGroup(entry.rowId) }
                        function onTogglePhoto(id: string) { trashState.togglePhoto(id) }
                    }
                }
            }
        }
    }
}
