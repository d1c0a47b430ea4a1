import QtQuick
import QtQuick.Controls
import Velmora.Kit

// One tile of a LookActionBar: a symbol above its caption, the bar's width shared equally.
Item {
    id: tile
    property string name
    property string title
    property string icon
    property string help
    property bool prominent: false
    signal triggered()

    readonly property Row bar: tile.parent as Row
    readonly property int shared: tile.bar ? tile.bar.children.length : 1
    readonly property color content: tile.prominent ? "white" : Theme.text
    objectName: "lookAction_" + tile.name
    width: tile.bar ? (tile.bar.width - (tile.shared - 1) * tile.bar.spacing) / Math.max(1, tile.shared) : 0
    height: Math.max(50, label.implicitHeight + 12)
    opacity: enabled ? 1 : 0.4
    // A tap puts the hint away until the pointer leaves: what the action opens below the
    // bar (a name field, a sheet) is not covered by it.
    property bool hintDismissed: false
    ToolTip.visible: hover.hovered && !hintDismissed
    ToolTip.delay: 700
    ToolTip.text: qsTranslate("Velmora", tile.help)

    AccentGradientRect { anchors.fill: parent; radius: 9; visible: tile.prominent }
    Rectangle { anchors.fill: parent; radius: 9; visible: !tile.prominent; color: Theme.panelRaised }
    HoverHandler { id: hover; onHoveredChanged: if (!hovered) tile.hintDismissed = false }
    TapHandler {
        onTapped: {
            tile.hintDismissed = true
            tile.triggered()
        }
    }
    Column {
        id: label
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4
        Item {
            width: parent.width
            height: 18
            Symbol { anchors.centerIn: parent; symbol: tile.icon; size: 15; weight: Font.Medium; color: tile.content }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Velmora", tile.title)
            color: tile.content
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
