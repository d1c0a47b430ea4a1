import QtQuick
import Velmora.Kit
import Velmora.Shell

// The status line capsule of the screens without a canvas.
Rectangle {
    id: line
    objectName: "statusLine"
    required property Navigation navigation

    StatusLineState {
        id: status
        objectName: "statusLineState"
        navigation: line.navigation
    }

    visible: status.message !== ""
    implicitWidth: Math.min(messageText.implicitWidth + 20, 640)
    implicitHeight: messageText.implicitHeight + 10
    radius: height / 2
    color: Theme.panelRaised
    border.width: 1
    border.color: Theme.stroke

    Text {
        id: messageText
        objectName: "statusLineText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 620)
        text: status.message
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
}
