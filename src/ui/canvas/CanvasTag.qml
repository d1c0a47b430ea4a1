import QtQuick
import Velmora.Kit

// The small dark label over a photo ("TRƯỚC", "SAU"); `text` is a translation key.
Rectangle {
    property string text
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 6
    radius: 4
    color: Qt.rgba(0, 0, 0, 0.55)
    Text {
        id: label
        anchors.centerIn: parent
        text: qsTranslate("Velmora", parent.text)
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 10
        font.bold: true
    }
}
