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
        Rectangle {
            id: left
            width: 340
            height: sheet.height
            color: Theme.panel

            Flickable {
                id: steps
                width: parent.width
                height: parent.height - footer.height - 1
                contentHeight: stepColumn.implicitHeight + 36
                clip: true
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                Column {
                    id: stepColumn
                    x: 18
                    y: 18
                    width: left.width - 36
                    spacing: 14

                    Row {
                        spacing: 10
                        GradientSymbol { symbol: "sdcard"; size: 22; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            spacing: 1
                            Text {
                                text: qsTranslate("Velmora", "Chép file gốc ảnh khách chọn")
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                                font.bold: true
                            }
                            Text {
                                objectName: "sheetTitle"
                                width: stepColumn.width - 40
                                text: copyState.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                            }
                        }
                    }

                    RawStep {
                        objectName: "sourcesStep"
                        width: stepColumn.width
                        number: 1
                        title: qsTranslate("Velmora", "Chọn thẻ nhớ hoặc thư mục có file gốc")
                        done: copyState.hasSources && copyState.foundCount > 0
                        RawSourcesStep { width: parent.width; copy: copyState; onAddFolder: sheet.openDialog(sourceDialog) }
                    }
                    RawStep {
                        objectName: "checkStep"
                        width: stepColumn.width
                        number: 2
                        title: qsTranslate("Velmora", "Kiểm tra ảnh khách chọn")
                        done: copyState.searched && !copyState.scanning && copyState.rowCount > 0
                              && copyState.foundCount === copyState.rowCount
                        RawCheckStep { width: parent.width; copy: copyState }
                    }
                    RawStep {
                        objectName: "copyStep"
                        width: stepColumn.width
                        number: 3
                        title: qsTranslate("Velmora", "Chép tới")
                        done: copyState.hasResult
                        RawCopyStep {
                            width: parent.width
                            copy: copyState
                            onChooseDestination: sheet.openDialog(destinationDialog)
                            onEdit: { copyState.editCopied(); sheet.close() }
                        }
                    }
                }
            }
            Rectangle { y: steps.height; width: parent.width; height: 1; color: Theme.stroke }
            Item {
                id: footer
                y: parent.height - height
                width: parent.width
                height: closeButton.implicitHeight + 20
                PillButton {
                    id: closeButton
                    objectName: "closeButton"
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Velmora", "Đóng")
                    onClicked: sheet.close()
                }
            }
        }
        Rectangle { width: 1; height: sheet.height; color: Theme.stroke }
        RawPickList {
            width: sheet.width - 341
            height: sheet.height
            copy: copyState
        }
    }
}
