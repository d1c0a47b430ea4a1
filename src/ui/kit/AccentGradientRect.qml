import QtQuick
import Velmora.Kit

// A rounded rectangle filled with Theme's accent gradient, leading edge to trailing edge. The
// software renderer draws only vertical gradients, so a vertical one is turned on its side.
Item {
    id: root
    property real radius: 0

    Rectangle {
        anchors.centerIn: parent
        width: root.height
        height: root.width
        rotation: -90
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Theme.accent2 }
        }
    }
}
