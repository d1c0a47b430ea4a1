pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A row of equal tiles for a panel's main actions, each a symbol above its caption.
// `actions`: [{name, title, icon, prominent, disabled, help, action}].
Row {
    id: bar
    property var actions: []
    width: parent ? parent.width : 0
    spacing: 6

    // The tiles follow the number of actions, not the array: a panel rebuilds the array whenever its
    // state changes, and tiles made again would lie unplaced under the pointer until the next layout.
    Repeater {
        model: bar.actions.length
        delegate: Item {
            id: tile
            required property int index
            readonly property var modelData: bar.actions[index] ?? ({})
            objectName: "lookAction_" + (modelData.name ?? "")
            readonly property color content: modelData.prominent ? "white" : Theme.text
            width: (bar.width - (bar.actions.length - 1) * bar.spacing) / Math.max(1, bar.actions.length)
            height: Math.max(50, label.implicitHeight + 12)
            enabled: modelData.disabled !== true
            opacity: enabled ? 1 : 0.4
            // A tap puts the hint away until the pointer leaves: what the action opens below the
            // bar (a name field, a sheet) is not covered by it.
            property bool hintDismissed: false
            ToolTip.visible: hover.hovered && !hintDismissed
            ToolTip.delay: 700
            ToolTip.text: qsTranslate("Velmora", modelData.help ?? modelData.title)

            AccentGradientRect { anchors.fill: parent; radius: 9; visible: tile.modelData.prominent === true }
            Rectangle { anchors.fill: parent; radius: 9; visible: tile.modelData.prominent !== true; color: Theme.panelRaised }
            HoverHandler { id: hover; onHoveredChanged: if (!hovered) tile.hintDismissed = false }
            TapHandler {
                onTapped: {
                    tile.hintDismissed = true
                    tile.modelData.action()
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
                    Symbol { anchors.centerIn: parent; symbol: tile.modelData.icon; size: 15; weight: Font.Medium; color: tile.content }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("Velmora", tile.modelData.title)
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
    }
}
