import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// The toolbar button that opens the keyboard shortcuts list in a popover below it.
IconButton {
    id: root
    property bool shown: false
    readonly property alias popover: popover

    systemImage: "keyboard"
    help: QT_TRANSLATE_NOOP("Velmora", "Phím tắt")
    active: false
    onClicked: shown = !shown
    onShownChanged: shown ? popover.open() : popover.close()

    Popup {
        id: popover
        objectName: "shortcutsPopover"
        parent: root
        x: (root.width - width) / 2
        y: root.height + 6
        width: 420
        padding: 0
        // Pressing the button itself must not close and reopen the popover.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        focus: true
        onClosed: root.shown = false
        background: Rectangle {
            color: Theme.panel
            radius: 10
            border.width: 1
            border.color: Theme.stroke
        }
        contentItem: ShortcutsList {
            objectName: "shortcutsList"
            width: 420
        }
    }
}
