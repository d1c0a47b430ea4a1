import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The windowed layouts' top bar: close, full screen, the link and the camera's name, the
// test-shot badge and battery, then the frame rate, the tools, sharpness and live view switches.
RowLayout {
    id: bar
    objectName: "remoteTopBar"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property LiveViewFeed feed

    Layout.preferredHeight: 48  // a layout sets its own implicit height
    spacing: 12

    RemoteSquareButton {
        objectName: "remoteClose"
        Layout.leftMargin: 6
        symbol: "xmark"
        size: 16
        weight: Font.DemiBold
        color: "white"
        help: qsTr("Đóng")
        onClicked: bar.remote.requestClose()
    }
    RemoteSquareButton {
        objectName: "fullViewButton"
        symbol: "arrow.up.left.and.arrow.down.right"
        help: qsTr("Hình toàn màn hình")
        onClicked: bar.remote.fullView = true
    }
    OrientationButton { remote: bar.remote }
    Symbol {
        objectName: "linkIndicator"
        symbol: bar.status.overWiFi ? "wifi" : "cable.connector"
        size: 13
        color: bar.status.connected ? Theme.success : "grey"
    }
    Text {
        objectName: "remoteCameraName"
        text: bar.status.remoteName
        color: "white"
        elide: Text.ElideRight
        Layout.maximumWidth: 260
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    TrialBadge { visible: bar.remote.trial }
    BatteryLabel {
        status: bar.status
        implicitHeight: 20
    }
    Item { Layout.fillWidth: true }
    // The label shows and hides itself; a layout may miss an item that turns visible while its
    // window is still being laid out, so the slot that holds it stays in the row.
    Item {
        objectName: "fpsSlot"
        Layout.preferredWidth: fps.visible ? fps.implicitWidth : 0
        implicitHeight: fps.implicitHeight
        FPSLabel {
            id: fps
            anchors.verticalCenter: parent.verticalCenter
            feed: bar.feed
        }
    }
    ToolsButton { remote: bar.remote }
    SharpButton { status: bar.status }
    LiveToggle {
        camera: bar.remote.camera
        Layout.rightMargin: 6
    }
}
