import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Phone

// One option chip of the tool rows: a capsule with the tile's dot or symbol and caption, filled
// with the accent when chosen, with a dot when modified. A long press or a right click offers its reset.
Rectangle {
    id: chip
    required property int index
    required property string title
    required property string caption
    required property string icon
    required property bool highlighted
    required property bool modified
    required property bool hasTint
    required property color tint
    required property bool canReset
    signal tapped(int row)
    signal resetRequested(int row)

    objectName: "chip:" + title
    implicitWidth: row.implicitWidth + 24
    height: 32
    radius: 16
    color: highlighted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.32) : Theme.panelRaised

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Rectangle {
            visible: chip.hasTint
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            radius: 6
            color: chip.tint
        }
        Symbol {
            visible: !chip.hasTint && chip.icon !== ""
            symbol: chip.icon
            size: 12
            color: Theme.text
        }
        Text {
            text: chip.caption
            textFormat: Text.PlainText
            font.pointSize: 12.5 * 0.75
            font.weight: Font.Medium
            color: Theme.text
        }
    }
    Rectangle {
        visible: chip.modified
        x: parent.width - 6 - 4
        y: 3
        width: 6
        height: 6
        radius: 3
        color: Theme.accent2
    }
    TapHandler { onTapped: chip.tapped(chip.index) }
    TapHandler {
        enabled: chip.canReset
        acceptedButtons: Qt.RightButton
        onTapped: resetMenu.openReset()
    }
    TapHandler {
        enabled: chip.canReset
        onLongPressed: resetMenu.openReset()
    }
    MenuActionsContent {
        id: resetMenu
        sections: function() {
            return [[{ title: qsTr("Đặt lại"), icon: "arrow.counterclockwise", role: "destructive",
                       action: () => chip.resetRequested(chip.index) }]]
        }
        function openReset() { build(); popup() }
    }
}
