import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit

// A card row with a switch: the icon, the title over an optional subtitle, the switch. `toggled`
// reports the switch's new position; the owner decides what `checked` becomes.
RowLayout {
    id: row
    property string symbol
    property string title
    property string subtitle
    property bool checked: false
    property alias switchName: control.objectName
    signal toggled(bool on)
    Layout.fillWidth: true
    Layout.minimumHeight: 56
    spacing: 12

    Symbol {
        Layout.preferredWidth: 26
        symbol: row.symbol
        size: 18
        color: Theme.accent
    }
    // A plain column: wrapped texts measure their height from the width they are given.
    Column {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            color: Theme.text
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Text {
            width: parent.width
            visible: row.subtitle !== ""
            text: row.subtitle
            textFormat: Text.PlainText
            color: Theme.secondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    Switch {
        id: control
        Layout.leftMargin: 8
        checked: row.checked
        palette.highlight: Theme.accent
        Accessible.name: row.title
        onToggled: {
            const on = checked
            checked = Qt.binding(function() { return row.checked })
            row.toggled(on)
        }
    }
}
