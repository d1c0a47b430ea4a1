import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// Whether a camera is plugged in and connected, with "Kết nối" while one is found but not open,
// and the permission or maker hint below. Reads only the camera hub.
ColumnLayout {
    id: row
    objectName: "cameraStatusRow"
    required property CameraController camera
    // The system's gray and orange status colours; the other two tones are the theme's.
    readonly property color toneColor: status.tone === CameraStatusRowState.Success ? Theme.success
                                     : status.tone === CameraStatusRowState.Warning ? Theme.warning
                                     : status.tone === CameraStatusRowState.Orange ? "#ff9f0a" : "#8e8e93"
    spacing: 10

    CameraStatusRowState {
        id: status
        objectName: "cameraStatusRowState"
        camera: row.camera
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Rectangle {
            objectName: "cameraStatusDot"
            Layout.preferredWidth: 46
            Layout.preferredHeight: 46
            radius: 23
            color: Theme.withAlpha(row.toneColor, 0.18)
            Symbol {
                objectName: "cameraStatusIcon"
                anchors.centerIn: parent
                symbol: status.icon
                size: 20
                color: row.toneColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "cameraStatusTitle"
                Layout.fillWidth: true
                text: status.title
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "cameraStatusSubtitle"
                Layout.fillWidth: true
                text: status.subtitle
                textFormat: Text.PlainText
                color: Theme.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        Item {
            objectName: "cameraConnect"
            visible: status.offersConnect
            Layout.leftMargin: 4
            implicitWidth: connectText.implicitWidth + 36
            implicitHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: connectText.text
            AccentGradientRect {
                anchors.fill: parent
                radius: height / 2
            }
            Text {
                id: connectText
                anchors.centerIn: parent
                text: qsTr("Kết nối")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            TapHandler { onTapped: status.connectCamera() }
        }
    }
    Text {
        objectName: "cameraStatusWarning"
        visible: status.warning !== ""
        Layout.fillWidth: true
        text: status.warning
        textFormat: Text.PlainText
        color: Theme.warning
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
