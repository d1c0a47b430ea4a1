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
            width: sheet.availableWidth
            TrashPickBar {
                objectName: "nimbraPickBar"
                visible: trashState.picking
                width: sheet.availableWidth
                height: visible ? implicitHeight : 0
                count: trashState.pickedCount
                onClear: trashState.clearPicks()
                onRestore: trashState.restorePicked()
                onPurge: trashState.askPurgePicked()
            }
            NimbraPhotoBar {
                objectName: "nimbraPhotoBar"
                visible: !trashState.picking && trashState.pickedPhotoCount > 0
                width: sheet.availableWidth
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
            width: sheet.availableWidth - 32
            height: visible ? 40 : 0
        }
        Text {
            objectName: "nimbraTrashError"
            visible: trashState.error !== ""
            width: sheet.availableWidth - 32
            text: trashState.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Repeater {
            model: trashState.rows
            delegate: NimbraTrashEntry {
                trash: trashState
                width: sheet.availableWidth - 32
            }
        }
    }
}
