import QtQuick
import Velmora.Kit

// The mouse over a photo of the grid or the filmstrip: a click with the command and shift keys
// as held now or at the mouse-down, and a drag that carries `payload()` as plain text. It keeps
// the drag from the scrolling list, which scrolls with the wheel.
MouseArea {
    id: area
    property var payload: function() { return "" }
    signal photoClicked(bool command, bool shift)

    property point pressedAt
    property bool dragging: false

    anchors.fill: parent
    preventStealing: true
    hoverEnabled: true
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction

    onPressed: (mouse) => {
        pressedAt = Qt.point(mouse.x, mouse.y);
        dragging = false;
    }
    onPositionChanged: (mouse) => {
        if (!pressed || dragging) return;
        if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 8) return;
        dragging = true;
        Drag.mimeData = { "text/plain": payload() };
        Drag.startDrag(Qt.CopyAction);
    }
    onClicked: (mouse) => {
        if (dragging) return;
        photoClicked((mouse.modifiers & Qt.ControlModifier) !== 0 || KeyModifiers.commandHeld(),
                     (mouse.modifiers & Qt.ShiftModifier) !== 0 || KeyModifiers.shiftHeld());
    }
}
