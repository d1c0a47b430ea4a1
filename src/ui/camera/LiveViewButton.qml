import QtQuick
import Velmora.Kit
import Velmora.Camera

// "Live view toàn màn hình": opens the camera remote. Off only while there is no session, no
// Wi-Fi remote and no live view at all.
CameraProminentRow {
    id: button
    objectName: "liveViewButton"
    required property CameraUse cameraUse
    required property CameraController camera
    // On: a session made of the test shots of this visit reports `create` in place of the
    // session wizard.
    property bool replacesWizard: false
    signal create

    title: qsTr("Live view toàn màn hình")
    detail: qsTr("Xem, đổi thông số, chụp và quay từ máy ảnh")
    icon: "camera.viewfinder"
    enabled: status.sessionOpen || status.wifiConnected || status.liveViewSupported
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: title

    CameraStatus {
        id: status
        camera: button.camera
    }
    LiveViewEntry {
        id: entry
        cameraUse: button.cameraUse
        onCreateRequested: button.create()
    }
    TapHandler { onTapped: entry.open(button.replacesWizard) }
}
