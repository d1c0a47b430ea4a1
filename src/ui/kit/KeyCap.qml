import QtQuick
import Velmora.Kit

// A small key label; the key text is shown as given.
Rectangle {
    property string key

    implicitWidth: label.implicitWidth + 8
    implicitHeight: 16
    radius: 4
    color: Qt.rgba(1, 1, 1, 0.08)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    Text {
        id: label
        anchors.centerIn: parent
        text: parent.key
        textFormat: Text.PlainText
        color: Theme.secondary
        font.family: Theme.monoFontFamily
        font.pixelSize: 10   // 9.5 points, rounded to whole pixels
        font.weight: Font.DemiBold
    }
}
