import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// One private link: made for the chosen photos when none is given, then its QR code, the
// guest's name to rename it, copy and open, and its printable card as PNG or PDF.
Popup {
    id: popup
    objectName: "personalLinkSheet"
    required property PersonalLinkSheetState sheet
    signal done()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 440
    padding: 18
    background: Rectangle { color: Theme.panel; radius: 12 }
    onClosed: popup.done()
    Component.onCompleted: popup.sheet.appear()

    property bool savingPdf: false
    function saveCard(pdf) {
        popup.savingPdf = pdf;
        cardDialog.currentFolder = popup.sheet.downloadsFolder();
        cardDialog.selectedFile = popup.sheet.proposedFile(pdf);
        cardDialog.open();
    }

    contentItem: ColumnLayout {
        spacing: 14

        // Making the link.
        ColumnLayout {
            objectName: "makingView"
            visible: !popup.sheet.hasLink
            Layout.fillWidth: true
            spacing: 14
            Text {
                text: qsTranslate("Velmora", "Link riêng mới")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: Theme.text
            }
            RowLayout {
                visible: popup.sheet.error === ""
                Layout.fillWidth: true
                Layout.minimumHeight: 120
                spacing: 10
                Item { Layout.fillWidth: true }
                BusyIndicator { running: parent.visible; implicitWidth: 24; implicitHeight: 24 }
                Text {
                    objectName: "makingText"
                    text: popup.sheet.makingText
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(12.5)
                    color: Theme.secondary
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "cancelSheet"
                    text: qsTranslate("Velmora", "Hủy")
                    onClicked: popup.close()
                }
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "retryShare"
                    visible: popup.sheet.error !== ""
                    prominent: true
                    text: qsTranslate("Velmora", "Thử lại")
                    enabled: !popup.sheet.busy
                    onClicked: popup.sheet.create()
                }
            }
        }

        // The link's card.
        ColumnLayout {
            objectName: "cardView"
            visible: popup.sheet.hasLink
            Layout.fillWidth: true
            spacing: 14
            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Velmora", "Link riêng")
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.bold: true
                    color: Theme.text
                }
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "sheetDone"
                    prominent: true
                    text: qsTranslate("Velmora", "Xong")
                    onClicked: popup.close()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 220
                    implicitHeight: 220
                    color: "white"
                    radius: 8
                    QRImage {
                        objectName: "shareQR"
                        anchors.fill: parent
                        anchors.margins: 8
                        text: popup.sheet.link
                    }
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: popup.sheet.countText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.secondary
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    visible: popup.sheet.pinText !== ""
                    text: popup.sheet.pinText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5
                Text {
                    text: qsTranslate("Velmora", "Tên khách")
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(11.5)
                    font.weight: Font.DemiBold
                    color: Theme.secondary
                }
                TextField {
                    objectName: "guestName"
                    Layout.fillWidth: true
                    text: popup.sheet.name
                    placeholderText: qsTranslate("Velmora", "Ví dụ: Chị Hoa, bàn 2")
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 8
                    bottomPadding: 8
                    color: Theme.text
                    background: Rectangle { color: Theme.panelRaised; radius: 8; border.width: 1; border.color: Theme.stroke }
                    onTextEdited: popup.sheet.name = text
                    onAccepted: popup.sheet.rename()
                }
            }
            RowLayout {
                visible: popup.sheet.saveRowShown
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                BusyIndicator { visible: popup.sheet.busy; running: visible; implicitWidth: 18; implicitHeight: 18 }
                PillButton {
                    objectName: "saveName"
                    text: qsTranslate("Velmora", "Lưu tên")
                    enabled: !popup.sheet.busy
                    onClicked: popup.sheet.rename()
                }
            }
            // Copy and open, then the card files; the pairs wrap when one row does not fit.
            Flow {
                objectName: "sheetButtons"
                Layout.fillWidth: true
                spacing: 8
                Row {
                    spacing: 8
                    PillButton {
                        objectName: "copyShare"
                        prominent: true
                        symbol: "link"
                        text: popup.sheet.copyText
                        onClicked: popup.sheet.copy()
                    }
                    PillButton {
                        objectName: "openShare"
                        symbol: "arrow.up.forward.square"
                        text: qsTranslate("Velmora", "Mở trang")
                        onClicked: popup.sheet.openPage()
                    }
                }
                Row {
                    spacing: 8
                    PillButton {
                        objectName: "sharePng"
                        symbol: "qrcode"
                        text: qsTranslate("Velmora", "Ảnh QR (PNG)…")
                        onClicked: popup.saveCard(false)
                    }
                    PillButton {
                        objectName: "sharePdf"
                        symbol: "printer"
                        text: qsTranslate("Velmora", "PDF để in…")
                        onClicked: popup.saveCard(true)
                    }
                }
            }
        }

        Text {
            objectName: "sheetError"
            visible: popup.sheet.error !== ""
            Layout.fillWidth: true
            text: popup.sheet.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(11.5)
            color: Theme.warning
        }
    }

    FileDialog {
        id: cardDialog
        objectName: "shareCardDialog"
        fileMode: FileDialog.SaveFile
        parentWindow: popup.Window.window
        nameFilters: popup.savingPdf ? ["PDF (*.pdf)"] : ["PNG (*.png)"]
        defaultSuffix: popup.savingPdf ? "pdf" : "png"
        onAccepted: popup.sheet.saveCard(selectedFile, popup.savingPdf)
    }
}
