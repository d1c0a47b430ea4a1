pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The shutter controls in a row: the newest shot at the left, video at the right.
RowLayout {
    id: controls
    required property CameraRemoteState remote
    required property CameraStatus status
    required property CameraUse cameraUse
    spacing: 8
    LastShotSlot {
        remote: controls.remote
        cameraUse: controls.cameraUse
    }
    Item { Layout.fillWidth: true }
    ShutterButton {
        status: controls.status
        onClicked: controls.remote.capture()
    }
    Item { Layout.fillWidth: true }
    AfButton {
        visible: controls.status.supportsAutofocus
        remote: controls.remote
    }
    Item {
        visible: controls.status.supportsAutofocus
        Layout.fillWidth: true
    }
    VideoButton {
        visible: controls.status.supportsAutofocus
        remote: controls.remote
        recording: controls.status.recording
    }
}
