import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// One row of a choice menu: the title, a check mark on the current choice, and a divider under it
// when `divided`. A tap reports `picked`.
ColumnLayout {
    id: entry
    required property int index
    required property string title
    required property bool checked
    property string menuName      // names the row and its check mark for the menu's users
    property bool divided: false
    signal picked

    spacing: 0
    Rectangle {
        objectName: entry.menuName + "_" + entry.index
        Layout.fillWidth: true
        implicitWidth: choiceRow.implicitWidth + 20
        implicitHeight: 36
        radius: 6
        color: hover.hovered ? Theme.hover : "transparent"
        Accessible.role: Accessible.MenuItem
        Accessible.name: entry.title
        Accessible.checked: entry.checked
        RowLayout {
            id: choiceRow
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8
            Symbol {
                objectName: entry.menuName + "Check_" + entry.index
                Layout.preferredWidth: 16
                symbol: "checkmark"
                size: 13
                color: Theme.text
                opacity: entry.checked ? 1 : 0
            }
            Text {
                Layout.fillWidth: true
                text: entry.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
        HoverHandler { id: hover }
        TapHandler { onTapped: entry.picked() }
    }
    Rectangle {
        visible: entry.divided
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 1
        color: Theme.stroke
    }
}
