import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// Where the face for a selection by face comes from: a shot from the webcam (offered only when
// there is a camera), or a photo on disk, chosen in the file panel and handed over as stored.
Popup {
    id: dialog
    objectName: "faceSourceDialog"
    // Whether to offer the webcam: set by the opener each time.
    property bool cameraOffered: false
    signal chosen(url file)
    signal webcamChosen()

    component OptionCard: Rectangle {
        id: card
        required property string symbol
        required property string title
        required property string subtitle
        signal picked()
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        implicitHeight: option.implicitHeight + 28
        radius: 14
        color: Theme.panelRaised
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        ColumnLayout {
            id: option
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            spacing: 6
            SymbolLabel {
                symbol: card.symbol
                symbolSize: 15
                text: card.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                Layout.fillWidth: true
                text: card.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(12.5)
                color: Theme.secondary
            }
        }
        TapHandler { onTapped: card.picked() }
    }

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
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            OptionCard {
                objectName: "useWebcam"
                visible: dialog.cameraOffered
                symbol: "camera.fill"
                title: qsTranslate("Velmora", "Dùng webcam")
                subtitle: qsTranslate("Velmora", "Khách nhìn vào webcam, bạn bấm Chụp")
                onPicked: {
                    dialog.close();
                    dialog.webcamChosen();
                }
            }
            OptionCard {
                objectName: "chooseFaceFile"
                symbol: "photo.on.rectangle"
                title: qsTranslate("Velmora", "Chọn ảnh có sẵn")
                subtitle: qsTranslate("Velmora", "Một ảnh trong máy có mặt khách")
                onPicked: {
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
