pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A filter or sort menu's button: an optional symbol and a text in the accent colour, the whole
// frame clickable, opening the sections `build` returns.
AppMenuButton {
    id: root
    property string symbol
    property string caption
    property string tooltip
    property real fontSize: 11.5

    label: Component {
        Row {
            spacing: 3
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol !== ""
                symbol: root.symbol
                size: root.fontSize
                color: Theme.accent
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.caption
                textFormat: Text.PlainText
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(root.fontSize)
            }
        }
    }
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.delay: 700
    ToolTip.text: tooltip
}
