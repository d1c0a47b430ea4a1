import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Velmora.Kit
import Velmora.Nimbra

// "Dùng webcam": the default camera's live picture and "Chụp", which takes one photo for the
// selection by face and closes the sheet. The camera runs only while the sheet is open.
Popup {
    id: sheet
    objectName: "webcamSheet"
    required property Webcam webcam
    signal dismissed()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 20
    background: Rectangle { color: Theme.window; radius: 12; border.width: 1; border.color: Theme.stroke }
    onOpened: {
        sheet.webcam.setPreview(preview);
        sheet.webcam.start();
    }
    onClosed: {
        sheet.webcam.stop();
        sheet.dismissed();
    }

    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 12
        focus: true
        Keys.onReturnPressed: sheet.webcam.capture()
        Keys.onEnterPressed: sheet.webcam.capture()
        Text {
            text: qsTranslate("Velmora", "Dùng webcam")
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.bold: true
            color: Theme.text
        }
        Rectangle {
            objectName: "webcamPreview"
            implicitWidth: 480
            implicitHeight: 360
            radius: 10
            color: "black"
            clip: true
            VideoOutput {
                id: preview
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
            }
        }
        Text {
            objectName: "webcamError"
            visible: sheet.webcam.error !== ""
            Layout.maximumWidth: 480
            text: sheet.webcam.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.warning
        }
        RowLayout {
            Layout.fillWidth: true
            PillButton {
                objectName: "webcamCancel"
                text: qsTranslate("Velmora", "Hủy")
                onClicked: sheet.close()
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "webcamShoot"
                prominent: true
                enabled: sheet.webcam.canCapture
                symbol: "camera.fill"
                text: qsTranslate("Velmora", "Chụp")
                onClicked: sheet.webcam.capture()
            }
        }
    }
}
