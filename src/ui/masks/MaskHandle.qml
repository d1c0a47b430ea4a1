import QtQuick
import Velmora.Kit
import Velmora.Masks

// One handle of a gradient on the mask overlay, centred on (cx, cy): a white or hollow dot, or the
// accent move knob. A drag reports its translation in overlay points since it began.
Item {
    id: handle
    required property Item overlay
    property real cx
    property real cy
    property bool filled: false
    property bool knob: false
    signal dragged(real dx, real dy)
    signal finished()

    readonly property real dot: knob ? 20 : 14
    readonly property real reach: dot + 2 * (knob ? 5 : 6)
    x: cx - reach / 2
    y: cy - reach / 2
    width: reach
    height: reach

    Rectangle {
        anchors.centerIn: parent
        width: handle.dot
        height: handle.dot
        radius: width / 2
        color: handle.knob ? Theme.accent : handle.filled ? "white" : Qt.rgba(0, 0, 0, 0.25)
        border.width: 2
        border.color: "white"
        Symbol {
            visible: handle.knob
            anchors.centerIn: parent
            symbol: "arrow.up.and.down.and.arrow.left.and.right"
            size: 8
            weight: Font.Bold
            color: "white"
        }
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        property point origin
        property bool moved: false
        onPressed: (mouse) => {
            origin = mapToItem(handle.overlay, mouse.x, mouse.y)
            moved = false
        }
        onPositionChanged: (mouse) => {
            const at = mapToItem(handle.overlay, mouse.x, mouse.y)
            if (!moved && Math.hypot(at.x - origin.x, at.y - origin.y) < 1) return
            moved = true
            handle.dragged(at.x - origin.x, at.y - origin.y)
        }
        onReleased: handle.finished()
        onCanceled: handle.finished()
    }
}
