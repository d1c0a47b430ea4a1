import QtQuick
import QtQml
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// A pill button of a toolbar's trailing group: title and symbol, or the symbol alone while the
// bar is narrow. It reports both widths so the bar can choose before it switches.
PillButton {
    id: root
    property string title
    property bool iconOnly: false
    property string help
    readonly property real titleWidth: metrics.advanceWidth + 6   // the text and its gap to the symbol
    readonly property real fullWidth: iconOnly ? implicitWidth + titleWidth : implicitWidth
    readonly property real compactWidth: iconOnly ? implicitWidth : implicitWidth - titleWidth

    text: iconOnly ? "" : title
    Binding {
        target: root.contentItem
        property: "spacing"
        value: root.iconOnly ? 0 : 6
    }
    TextMetrics {
        id: metrics
        font: root.font
        text: root.title
    }
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 700
}
