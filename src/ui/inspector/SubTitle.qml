import QtQuick
import Velmora.Kit

// The small heading that opens a group of controls. `text` is a translation key.
Text {
    property string key
    width: parent ? parent.width : implicitWidth
    topPadding: 2
    text: qsTranslate("Velmora", key)
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: 13
    font.weight: Font.Bold
}
