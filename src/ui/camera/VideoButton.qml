pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The remote's video button: a round mark to start, a square one while recording.
RoundControl {
    id: video
    required property CameraRemoteState remote
    required property bool recording
    objectName: "videoButton"
    help: video.recording ? qsTr("Dừng quay") : qsTr("Quay video")
    onClicked: video.remote.toggleRecording()
    Rectangle {
        objectName: "videoMark"
        anchors.centerIn: parent
        width: video.recording ? 18 : 20
        height: width
        radius: video.recording ? 3 : 10
        color: "#ff3b30"
    }
}
