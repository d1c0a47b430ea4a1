import QtQuick
import Velmora.Kit

// An explanatory note between controls, wrapping to as many lines as it needs.
Text {
    property string key
    property bool warning: false
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    text: qsTranslate("Velmora", key)
    color: warning ? Theme.warning : Theme.secondary
    font.family: Theme.fontFamily
    font.pixelSize: 10
}
