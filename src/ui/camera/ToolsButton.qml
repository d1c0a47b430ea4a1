import QtQuick
import Velmora.Kit
import Velmora.Camera

// Shows or hides the monitor tools panel.
RemoteSquareButton {
    objectName: "toolsButton"
    required property CameraRemoteState remote
    symbol: "dial.medium"
    help: qsTr("Công cụ monitor")
    color: remote.showTools ? Theme.accent : Qt.rgba(1, 1, 1, 0.7)
    onClicked: remote.showTools = !remote.showTools
}
