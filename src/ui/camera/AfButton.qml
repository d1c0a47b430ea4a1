pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The remote's autofocus button.
RoundControl {
    id: af
    required property CameraRemoteState remote
    objectName: "afButton"
    help: qsTr("Lấy nét")
    onClicked: af.remote.autofocus()
    Text {
        anchors.centerIn: parent
        text: "AF"
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }
}
