import QtQuick
import Velmora.Kit
import Velmora.Workspace

// The rounded group of small toolbar buttons.
Rectangle {
    default property alias content: row.data

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: Theme.panelRaised

    Row {
        id: row
        x: 2
        y: 2
        spacing: 2
    }
}
