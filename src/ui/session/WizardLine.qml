import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// A card row: the icon, the title and a control at the trailing edge.
RowLayout {
    id: line
    property string symbol
    property string title
    default property alias control: trailing.data
    Layout.fillWidth: true
    Layout.minimumHeight: 56
    spacing: 12

    Symbol {
        Layout.preferredWidth: 26
        symbol: line.symbol
        size: 18
        color: Theme.accent
    }
    Text {
        Layout.fillWidth: true
        text: line.title
        color: Theme.text
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
    }
    Item {
        id: trailing
        Layout.leftMargin: 8
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
