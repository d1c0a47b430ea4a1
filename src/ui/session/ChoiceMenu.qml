pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
        implicitHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: menu.choices
        ScrollBar.vertical: ScrollBar {}
        delegate: ChoiceMenuRow {
            width: menu.availableWidth
            menuName: menu.objectName
            divided: index === menu.dividerAfter
            onPicked: {
                menu.close()
                menu.chosen(index)
            }
        }
    }
}
