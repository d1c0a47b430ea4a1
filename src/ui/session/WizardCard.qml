import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The card of the wizard's steps: its rows stacked without spacing on the panel colour.
Rectangle {
    id: card
    default property alias rows: column.data
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 8
    radius: 16
    color: Theme.panel
    border.width: 1
    border.color: Theme.stroke

    ColumnLayout {
        id: column
        x: 16
        y: 4
        width: card.width - 32
        spacing: 0
    }
}
