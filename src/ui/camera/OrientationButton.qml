import QtQuick
import Velmora.Kit
import Velmora.Camera

// Shows or hides the orientation strip; accent-coloured while it is shown.
RemoteSquareButton {
    id: button
    objectName: "orientationButton"
    required property CameraRemoteState remote

    symbol: "rectangle.portrait.rotate"
    color: remote.choosingOrientation ? Theme.accent : Qt.rgba(1, 1, 1, 0.7)
    help: qsTr("Hướng hình")
    onClicked: remote.choosingOrientation = !remote.choosingOrientation
}
