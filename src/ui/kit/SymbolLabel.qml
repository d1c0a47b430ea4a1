import QtQuick
import Velmora.Kit

// A symbol and a one-line title, centred together in the space given. The title may shrink to
// `minimumScale` of its size before it is cut off at the end.
Item {
    id: root
    property string symbol
    property real symbolSize: 12
    property int symbolWeight: Font.Normal
    property alias text: title.text
    property alias font: title.font
    property color color: Theme.text
    property real spacing: 6
    property real minimumScale: 1
    // By the name, not `icon.visible`: that reads false while any ancestor is hidden, and a label
    // first shown inside a closed popup would keep the size of its text alone (elided on show).
    readonly property real iconSpace: root.symbol !== "" ? icon.implicitWidth + spacing : 0

    implicitWidth: iconSpace + title.implicitWidth
    implicitHeight: Math.max(icon.implicitHeight, title.implicitHeight)

    Symbol {
        id: icon
        x: (root.width - root.iconSpace - title.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        symbol: root.symbol
        size: root.symbolSize
        weight: root.symbolWeight
        color: root.color
    }
    Text {
        id: title
        objectName: "labelText"
        x: (root.width - root.iconSpace - width) / 2 + root.iconSpace
        width: Math.max(0, Math.min(implicitWidth, root.width - root.iconSpace))
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: root.color
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: root.minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.round(font.pixelSize * root.minimumScale)
    }
}
