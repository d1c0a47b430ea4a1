import QtQuick
import Velmora.Kit

// A row of equal tiles for a panel's main actions: its children are LookAction tiles, made once
// with the panel, so a change of what they show never makes them again under the pointer.
Row {
    id: bar
    width: parent ? parent.width : 0
    spacing: 6
}
