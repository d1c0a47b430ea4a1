import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit

// A row of the session settings: symbol, title, optional subtitle and a trailing control. When
// the title and the control do not fit side by side, the control goes below, at the trailing edge.
// `title` is a translation key (context "Velmora"); the title is never shortened.
Item {
    id: row
    property string icon
    property string title
    property string subtitle
    property string help
    property Component control: null
    readonly property Item controlItem: holder.item
    readonly property bool roomy: Environment.roomy
    readonly property real inset: roomy ? 10 : 7
    readonly property bool stacked: label.implicitWidth + 16 + holder.implicitWidth > width
    function ui(size) { return Theme.ui(size, roomy); }

    implicitWidth: label.implicitWidth + 16 + holder.implicitWidth
    implicitHeight: Math.max(roomy ? 52 : 34,
                             2 * inset + (stacked ? label.implicitHeight + 6 + holder.implicitHeight
                                                  : Math.max(label.implicitHeight, holder.implicitHeight)))

    HoverHandler { id: hover }
    ToolTip.visible: help !== "" && hover.hovered
    ToolTip.text: help
    ToolTip.delay: 600

    RowLayout {
        id: label
        objectName: "settingRowLabel"
        x: 0
        y: row.stacked ? row.inset : (row.height - height) / 2
        spacing: 10
        Symbol {
            Layout.preferredWidth: row.roomy ? 24 : 16
            symbol: row.icon
            size: row.ui(12)
            color: Theme.accent
        }
        Column {
            spacing: 1
            Text {
                objectName: "settingRowTitle"
                text: qsTranslate("Velmora", row.title)
                maximumLineCount: 1
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(row.ui(11.5))
            }
            Text {
                objectName: "settingRowSubtitle"
                readonly property real room: row.width - (row.roomy ? 34 : 26)
                                             - (row.stacked ? 0 : holder.width + 16)
                visible: row.subtitle !== ""
                width: Math.max(0, Math.min(implicitWidth, room))
                text: row.subtitle
                textFormat: Text.PlainText
                // A sentence cut in its middle says nothing: it wraps onto a second line instead.
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(row.ui(9.5))
            }
        }
    }
    ComponentLoader {
        id: holder
        objectName: "settingRowControl"
        x: row.width - width
        y: row.stacked ? label.y + label.implicitHeight + 6 : (row.height - height) / 2
        sourceComponent: row.control
    }
}
