pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Session

// The exposure ruler: −3 to +3 stops, a tick per third (whole stops longer), and the marker.
Item {
    id: ruler
    objectName: "evRuler"
    required property real thirds
    readonly property real markerX: width * evScale.fraction

    implicitWidth: 120
    implicitHeight: 14

    EVScale {
        id: evScale
        thirds: ruler.thirds
    }
    Repeater {
        model: evScale.ticks
        delegate: Rectangle {
            required property int index
            readonly property bool wholeStop: index % 3 === 0
            objectName: "evTick" + index
            x: Math.min(index / (evScale.ticks - 1) * ruler.width, ruler.width - width)
            y: ruler.height - height
            width: 1
            height: wholeStop ? 10 : 6
            color: Qt.rgba(1, 1, 1, wholeStop ? 0.6 : 0.3)
        }
    }
    Rectangle {
        objectName: "evMarker"
        x: Math.max(0, Math.min(ruler.markerX - width / 2, ruler.width - width))
        width: 2
        height: ruler.height
        color: Theme.accent
    }
}
