import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Camera

// The newest photo's thumbnail as a 52-point square beside the shutter; a click opens the viewer.
Item {
    id: button
    objectName: "lastShotButton"
    required property CameraRemoteState remote
    signal open

    width: 52
    height: 52
    ToolTip.visible: tap.hovered
    ToolTip.text: qsTr("Xem ảnh vừa chụp")
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Xem ảnh vừa chụp")

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.1)
        clip: true
        FittedPicture {
            anchors.fill: parent
            picture: button.remote.lastShotPicture
            fill: true
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: button.remote.lastShotPicture.empty
        running: visible
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, 0.8)
    }
    HoverHandler {
        id: tap
    }
    TapHandler {
        onTapped: button.open()
    }
}
