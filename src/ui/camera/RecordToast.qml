import QtQuick
import Velmora.Kit
import Velmora.Camera

// The recording problem of the video button, for a few seconds, at the top of the screen.
Rectangle {
    id: root
    objectName: "recordToast"
    required property RecordProblemToast toast
    visible: root.toast.text !== ""
    width: Math.min(420, message.implicitWidth + 24)
    height: message.implicitHeight + 16
    radius: 10
    color: Qt.rgba(0, 0, 0, 0.75)
    Text {
        id: message
        objectName: "recordToastText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 420 - 24)
        text: root.toast.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }
}
