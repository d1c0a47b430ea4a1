import QtQuick
import Velmora.Kit

// The small symbol-and-title label of the home screen's cards: the symbol, then the title, 3 apart.
Row {
    id: root
    property string symbol
    property alias text: title.text
    property real size: 10.5
    property bool bold: false
    property bool semibold: false
    property bool monospacedDigits: false
    property color color: Theme.text

    spacing: 3

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        symbol: root.symbol
        size: root.size
        color: root.color
    }
    Text {
        id: title
        objectName: "compactLabelText"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: root.color
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(root.size)
        font.weight: root.bold ? Font.Bold : root.semibold ? Font.DemiBold : Font.Normal
    }
}
