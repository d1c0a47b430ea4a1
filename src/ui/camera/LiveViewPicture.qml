import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// The live view frame, fitted on black with rounded corners; a white spinner while live view runs
// before its first frame.
Rectangle {
    id: picture
    required property CameraController camera
    color: "black"
    radius: 6
    clip: true

    RemotePictureState {
        id: state
        camera: picture.camera
        area: Qt.size(picture.width, picture.height)
    }
    FittedPicture {
        objectName: "liveViewFrame"
        anchors.fill: parent
        visible: state.showing === RemotePictureState.Picture
        picture: state.picture
    }
    BusyIndicator {
        objectName: "liveViewSpinner"
        anchors.centerIn: parent
        visible: state.showing === RemotePictureState.Waiting
        running: visible
        palette.dark: "white"
    }
}
