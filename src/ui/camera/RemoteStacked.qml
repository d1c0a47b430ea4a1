pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The camera remote in a narrow window: the top bar, the live picture, the picked setting's values,
// the setting chips and the shutter, one under the other.
ColumnLayout {
    id: layout
    required property CameraRemoteState remote
    required property CameraStatus status
    required property RemoteSettingsModel settings
    required property LiveViewFeed feed
    required property CameraUse cameraUse
    objectName: "stackedLayout"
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
        Component.onCompleted: setSource(Qt.resolvedUrl("OrientationStrip.qml"), { "remote": Qt.binding(() => layout.remote) })
    }
    RemotePicture {
        Layout.fillWidth: true
        Layout.fillHeight: true
        camera: layout.remote.camera
        engine: layout.remote.monitor
        showMeter: false
    }
    Loader {
        readonly property bool shown: layout.remote.picked !== "" && layout.settings.count >= 0
                                      && layout.settings.indexOf(layout.remote.picked) >= 0
        active: shown
        visible: shown
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: 8
        Component.onCompleted: setSource(Qt.resolvedUrl("ValueStrip.qml"), {
            "objectName": "valueStrip",
            "settings": Qt.binding(() => layout.settings),
            "settingId": Qt.binding(() => layout.remote.picked)
        })
    }
    SettingsChips {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        remote: layout.remote
        status: layout.status
        settings: layout.settings
    }
    ShutterControls {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: 8
        remote: layout.remote
        status: layout.status
        cameraUse: layout.cameraUse
    }
}
