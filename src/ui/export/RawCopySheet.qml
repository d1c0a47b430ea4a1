import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Velmora.Kit
import Velmora.Export

// Copies the camera originals of the photos a client hearted: 1 where the originals are, 2 the
// check of the picks, 3 the copy; the list of picks on the right. The search and the copy run in
// the state and the model; this view draws them.
Popup {
    id: sheet
    objectName: "rawCopySheet"

    readonly property OriginalsCopyState copy: copyState

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: 980
    height: 660
    onAboutToShow: copyState.open()
    onClosed: copyState.close()

    background: Rectangle { color: Theme.window }

    OriginalsCopyState {
        id: copyState
        objectName: "originalsCopyState"
    }

    // A dialog whose parts are missing shows nothing; the user hears why.
    function openDialog(dialog) {
        dialog.open();
        if (!dialog.visible)
            copyState.reportDialogFailure();
    }

    FolderDialog {
        id: sourceDialog
        objectName: "sourceDialog"
        // Over the sheet's window, also when the sheet was made before it joined one.
        parentWindow: sheet.parent ? sheet.parent.Window.window : null
        title: qsTranslate("Velmora", "Chọn thư mục hoặc thẻ chứa file gốc")
        acceptLabel: qsTranslate("Velmora", "Tìm file gốc ở đây")
        onAccepted: copyState.addFolders([selectedFolder])
    }
    FolderDialog {
        id: destinationDialog
        objectName: "destinationDialog"
        parentWindow: sheet.parent ? sheet.parent.Window.window : null
        onAccepted: copyState.setDestination(selectedFolder)
    }

    contentItem: Row {
        RawStepsPanel {
            width: 340
            height: sheet.height
            copy: copyState
            onAddFolder: sheet.openDialog(sourceDialog)
            onChooseDestination: sheet.openDialog(destinationDialog)
            onCloseRequested: sheet.close()
        }
        Rectangle { width: 1; height: sheet.height; color: Theme.stroke }
        RawPickList {
            width: sheet.width - 341
            height: sheet.height
            copy: copyState
        }
    }
}
