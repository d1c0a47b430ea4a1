pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The shutter controls in a column, 22 points apart: video, autofocus, shutter, the newest shot.
ColumnLayout {
    id: controls
    required property CameraRemoteState remote
    required property CameraStatus status
    required property CameraUse cameraUse
    spacing: 22
    VideoButton {
        visible: controls.status.supportsAutofocus
        Layout.alignment: Qt.AlignHCenter
        remote: controls.remote
        recording: controls.status.recording
    }
    AfButton {
        visible: controls.status.supportsAutofocus
        Layout.alignment: Qt.AlignHCenter
        remote: controls.remote
    }
    ShutterButton {
        Layout.alignment: Qt.AlignHCenter
        status: controls.status
        onClicked: controls.remote.capture()
    }
    LastShotSlot {
        Layout.alignment: Qt.AlignHCenter
        remote: controls.remote
        cameraUse: controls.cameraUse
    }
}
