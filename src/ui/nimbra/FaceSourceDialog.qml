import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// Where the face for a selection by face comes from: a photo on disk, chosen in the file panel,
// handed over as stored.
Popup {
    id: dialog
    objectName: "faceSourceDialog"
    signal chosen(url file)

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, (parent ? parent.width : 480) - 40)
    padding: 22
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    background: Rectangle { color: Theme.panel; radius: 18; border.width: 1; border.color: Qt.rgba(1, 1, 1, 0.1) }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            text: qsTranslate("Velmora", "Chọn theo khuôn mặt")
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            text: qsTranslate("Velmora", "Lấy một ảnh rõ mặt của khách: app tự chọn các ảnh có khách đó trong album. Ảnh chỉ xử lý trên máy này, không gửi đi, không lưu lại.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: Theme.secondary
        }
        Rectangle {
            objectName: "chooseFaceFile"
            Layout.fillWidth: true
            implicitHeight: option.implicitHeight + 28
            radius: 14
            color: Theme.panelRaised
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
            ColumnLayout {
                id: option
                anchors.fill: parent
                anchors.margins: 14
                spacing: 6
                SymbolLabel {
                    symbol: "photo.on.rectangle"
                    symbolSize: 15
                    text: qsTranslate("Velmora", "Chọn ảnh có sẵn")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Velmora", "Một ảnh trong máy có mặt khách")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(12.5)
                    color: Theme.secondary
                }
            }
            TapHandler {
                onTapped: {
                    dialog.close();
                    filePanel.open();
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "cancelFace"
                text: qsTranslate("Velmora", "Hủy")
                onClicked: dialog.close()
            }
        }
    }

    FileDialog {
        id: filePanel
        objectName: "faceFilePanel"
        title: qsTranslate("Velmora", "Chọn một ảnh rõ mặt khách (ảnh trong album hoặc ảnh khác)")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("Velmora", "Ảnh") + " (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.dng *.cr2 *.cr3 *.nef *.arw *.raf *.orf *.rw2)"]
        onAccepted: dialog.chosen(selectedFile)
    }
}
