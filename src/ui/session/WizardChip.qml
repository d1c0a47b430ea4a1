import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The face of a pop-up choice: the current choice and an up-down chevron.
Rectangle {
    id: chip
    property string text
    signal clicked
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 44
    radius: 10
    color: Theme.panelRaised
    Accessible.role: Accessible.ComboBox
    Accessible.name: text

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Text {
            objectName: "chipText"
            text: chip.text
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
        }
        Symbol {
            symbol: "chevron.up.chevron.down"
            size: 12
            color: Theme.secondary
        }
    }
    TapHandler { onTapped: chip.clicked() }
}
