import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// The switch that turns live view on and off; greyed out while the camera offers none.
Switch {
    id: root
    objectName: "liveToggle"
    required property CameraController camera

    LiveViewControl {
        id: live
        camera: root.camera
    }

    checked: live.on
    enabled: live.supported
    rightPadding: 8
    Accessible.name: qsTr("Live view")
    onToggled: checked ? live.start() : live.stop()
}
