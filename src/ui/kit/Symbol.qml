import QtQuick
import Velmora.Kit

// One symbol of the table (Symbols), drawn as a glyph of the icon font; nothing for an empty name.
Text {
    property string symbol
    property real size: 13
    property int weight: Font.Normal

    visible: symbol !== ""
    text: symbol !== "" ? Symbols.glyph(symbol) : ""  // nothing to lay out while hidden
    color: Theme.text
    font.family: Symbols.fontFamily
    font.pixelSize: Math.round(size)
    font.weight: weight
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
