pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The camera remote in a wide window: the live picture under its top bar, beside a column of the
// camera's settings over the shutter.
RowLayout {
    id: layout
    required property CameraRemoteState remote
    required property CameraStatus status
    required property RemoteSettingsModel settings
    required property LiveViewFeed feed
    required property CameraUse cameraUse
    required property real sideWidth
    objectName: "sideBySideLayout"
    spacing: 0
    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        RemoteTopBar {
            Layout.fillWidth: true
            remote: layout.remote
            status: layout.status
            feed: layout.feed
        }
        Loader {
            active: layout.remote.choosingOrientation
            visible: active
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            Component.onCompleted: setSource(Qt.resolvedUrl("OrientationStrip.qml"), { "remote": Qt.binding(() => layout.remote) })
        }
        RemotePicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            camera: layout.remote.camera
            engine: layout.remote.monitor
            showMeter: true
        }
    }
    Rectangle {
        Layout.fillHeight: true
        implicitWidth: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    Rectangle {
        objectName: "remoteSideColumn"
        Layout.fillHeight: true
        Layout.preferredWidth: layout.sideWidth
        color: Qt.rgba(0.08, 0.08, 0.08, 1)
        ScrollView {
            id: scroller
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: sideShutter.top
            anchors.bottomMargin: 12
            contentWidth: availableWidth
            clip: true
            SettingsList {
                x: 10
                y: 10
                width: scroller.availableWidth - 20
                remote: layout.remote
                status: layout.status
                settings: layout.settings
            }
        }
        ShutterControls {
            id: sideShutter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            anchors.bottomMargin: 12
            remote: layout.remote
            status: layout.status
            cameraUse: layout.cameraUse
        }
    }
}
