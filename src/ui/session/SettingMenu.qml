import QtQuick
import Velmora.Kit
import Velmora.Session

// The borderless menu of a setting row: its current value with the chevron, opening the list of
// choices with the current one checked. At most 200 / 140 points wide.
Item {
    id: control
    required property string value
    required property ChoiceList choices
    property int dividerAfter: -1
    signal chosen(int row)
    readonly property bool roomy: Environment.roomy

    implicitWidth: Math.min(label.implicitWidth, roomy ? 200 : 140)
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.ComboBox
    Accessible.name: value

    MenuValue {
        id: label
        objectName: control.objectName + "Value"
        width: control.width
        text: control.value
    }
    TapHandler { onTapped: menu.open() }
    ChoiceMenu {
        id: menu
        objectName: control.objectName + "Menu"
        y: control.height + 4
        x: control.width - width
        choices: control.choices
        dividerAfter: control.dividerAfter
        onChosen: row => control.chosen(row)
    }
}
