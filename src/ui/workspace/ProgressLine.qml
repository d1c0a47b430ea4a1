import QtQuick
import Velmora.Kit

// A thin linear progress bar: `value` of `total`, in the accent colour on a stroke track.
Rectangle {
    property real value: 0
    property real total: 1

    implicitWidth: 46
    implicitHeight: 4
    radius: 2
    color: Theme.stroke

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, parent.value / Math.max(parent.total, 1)))
        height: parent.height
        radius: parent.radius
        color: Theme.accent
    }
}
