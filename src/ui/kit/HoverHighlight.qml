import QtQuick
import Velmora.Kit

// A rounded hover background: put it inside a view, where it fills the view and lies behind it.
// The hover is watched on the view itself, so controls inside the view that take hover events
// (buttons, mouse areas) do not hide it.
Rectangle {
    id: root
    property real cornerRadius: 6
    readonly property bool hover: hoverHandler.hovered

    anchors.fill: parent
    z: -1
    radius: cornerRadius
    color: hover ? Theme.hover : "transparent"

    HoverHandler {
        id: hoverHandler
        parent: root.parent
    }
}
