import QtQuick
import Velmora.Kit

// A rounded hover background: put it inside a view, where it fills the view and lies behind it.
Rectangle {
    property real cornerRadius: 6
    readonly property bool hover: hoverHandler.hovered

    anchors.fill: parent
    z: -1
    radius: cornerRadius
    color: hover ? Theme.hover : "transparent"

    HoverHandler { id: hoverHandler }
}
