import QtQuick
import Velmora.Kit
import Velmora.Camera

// A small panel floating over a picture: dragged anywhere inside its parent (the area), resized by
// a pinch, its corner handle or Ctrl and the wheel, and back at the same place and size next time
// (stored under `key` + "X", "Y" and "Scale"). Its content fills it at the box's live scale.
Item {
    id: box
    required property string key
    required property size base
    property point start: Qt.point(0, 0)
    property real defaultScale: 1
    property string label
    readonly property real liveScale: place.liveScale
    default property alias content: inner.data

    readonly property FloatingBoxState place: FloatingBoxState {
        area: Qt.size(box.parent ? box.parent.width : 0, box.parent ? box.parent.height : 0)
        base: box.base
        start: box.start
        key: box.key
        defaultScale: box.defaultScale
    }

    x: place.centre.x - width / 2
    y: place.centre.y - height / 2
    width: place.boxSize.width
    height: place.boxSize.height
    clip: true
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    // Moves the box; a click on it is taken here, so it never reaches the picture below.
    MouseArea {
        id: mover
        objectName: "floatingBoxMover"
        property point origin
        property bool moving: false
        anchors.fill: parent
        cursorShape: moving ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            origin = mapToItem(box.parent, mouse.x, mouse.y);
            moving = false;
        }
        onPositionChanged: mouse => {
            const at = mapToItem(box.parent, mouse.x, mouse.y);
            const moved = Qt.point(at.x - origin.x, at.y - origin.y);
            if (!moving && Math.hypot(moved.x, moved.y) < 2)
                return;
            moving = true;
            box.place.move(moved);
        }
        onReleased: mouse => {
            if (!moving)
                return;
            const at = mapToItem(box.parent, mouse.x, mouse.y);
            moving = false;
            box.place.endMove(Qt.point(at.x - origin.x, at.y - origin.y));
        }
        onCanceled: {
            if (moving)
                box.place.endMove(Qt.point(0, 0));
            moving = false;
        }
    }

    Item {
        id: inner
        anchors.fill: parent
    }

    PinchHandler {
        target: null
        property real last: 1
        onActiveScaleChanged: {
            if (!active)
                return;
            last = activeScale;
            box.place.pinch(activeScale);
        }
        onActiveChanged: {
            if (active)
                last = 1;
            else
                box.place.endPinch(last);
        }
    }

    WheelHandler {
        acceptedModifiers: Qt.ControlModifier
        onWheel: event => box.place.wheel(event.angleDelta.y)
    }

    // The resize handle: a drag towards the bottom right enlarges the box.
    Item {
        objectName: "floatingBoxCorner"
        width: 24
        height: 24
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Symbol {
            anchors.centerIn: parent
            symbol: "arrow.up.left.and.arrow.down.right"
            size: 9
            weight: Font.Bold
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        MouseArea {
            property point origin
            property bool resizing: false
            anchors.fill: parent
            cursorShape: Qt.SizeFDiagCursor
            onPressed: mouse => {
                origin = mapToItem(box.parent, mouse.x, mouse.y);
                resizing = false;
            }
            onPositionChanged: mouse => {
                const at = mapToItem(box.parent, mouse.x, mouse.y);
                const moved = Qt.point(at.x - origin.x, at.y - origin.y);
                if (!resizing && Math.hypot(moved.x, moved.y) < 1)
                    return;
                resizing = true;
                box.place.dragCorner(moved);
            }
            onReleased: mouse => {
                if (!resizing)
                    return;
                const at = mapToItem(box.parent, mouse.x, mouse.y);
                resizing = false;
                box.place.endCorner(Qt.point(at.x - origin.x, at.y - origin.y));
            }
        }
    }
}
