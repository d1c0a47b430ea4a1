import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The label of a session settings menu: the current value, shortened in the middle when long,
// and an up-down chevron that always shows.
RowLayout {
    id: value
    property string text
    readonly property bool roomy: Environment.roomy

    spacing: 3

    Text {
        objectName: "menuValueText"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: value.text
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        maximumLineCount: 1
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: value.roomy ? 15 : 11
    }
    Symbol {
        symbol: "chevron.up.chevron.down"
        size: value.roomy ? 10 : 7.5
        weight: Font.Bold
        color: Theme.secondary
    }
}
