pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// A borderless pop-up list of choices under its chip: each row its title, the current one with a
// check mark; a divider may follow one row. `chosen` reports the row picked, then the menu closes.
Popup {
    id: menu
    required property ChoiceList choices
    property int dividerAfter: -1
    signal chosen(int row)
    padding: 6
    margins: 8  // kept inside the window: a chip near the bottom opens its menu above
    implicitWidth: 280

    background: Rectangle {
        color: Theme.panelRaised
        radius: 10
        border.width: 1
        border.color: Theme.stroke
    }

    // Scrolls when the window cannot hold every row (a long preset list).
    contentItem: ListView {
        id: list
        implicitHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: menu.choices
        ScrollBar.vertical: ScrollBar {}
        delegate: ColumnLayout {
            id: entry
            required property int index
            required property string title
            required property bool checked
            width: list.width
            spacing: 0
            Rectangle {
                objectName: menu.objectName + "_" + entry.index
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
                        objectName: menu.objectName + "Check_" + entry.index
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
                TapHandler {
                    onTapped: {
                        menu.close()
                        menu.chosen(entry.index)
                    }
                }
            }
            Rectangle {
                visible: entry.index === menu.dividerAfter
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                implicitHeight: 1
                color: Theme.stroke
            }
        }
    }
}
