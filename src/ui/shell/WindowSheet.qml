import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A modal sheet of the main window, open while `request` holds. A close by the user (Esc, the
// close button) reports `dismissed`, on which the owner writes its request back.
Popup {
    id: sheet
    property bool request: false
    property string title
    // Off for a body that draws its own header with a close button.
    property bool closeButtonShown: true
    property real preferredWidth: 480
    property real preferredHeight: 320
    // Kept even where the 20-point margin to the window's edge would not fit; never beyond the window.
    property real minimumWidth: 0
    property real minimumHeight: 0
    default property alias body: bodyItem.data
    signal dismissed

    // The height the content asks for, within the window.
    readonly property real fittedHeight: parent ? Math.min(parent.height, Math.max(minimumHeight,
                                                           Math.min(preferredHeight, parent.height - 40)))
                                                : preferredHeight
    // Where the top edge was put when the sheet opened (or the window was resized). A sheet whose
    // content grows keeps it and grows downwards, then scrolls: it never moves under the pointer.
    property real placedTop: 0

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: placedTop
    width: parent ? Math.min(parent.width, Math.max(minimumWidth, Math.min(preferredWidth, parent.width - 40)))
                  : preferredWidth
    height: parent ? Math.max(Math.min(fittedHeight, parent.height - placedTop - 20),
                              Math.min(minimumHeight, parent.height - placedTop))
                   : preferredHeight
    padding: 16

    function place() {
        placedTop = parent ? Math.max(0, Math.round((parent.height - fittedHeight) / 2)) : 0;
    }
    onAboutToShow: place()
    onOpened: place()  // content loaded with the sheet has its height by now
    Connections {
        target: sheet.parent
        // Later: the sizes bound to the window's catch up first.
        // Qt 6.4's linter takes Qt.callLater for a property, not a method.
        function onHeightChanged() { Qt.callLater(sheet.place) } // qmllint disable type
    }

    onRequestChanged: request ? open() : close()
    Component.onCompleted: if (request) open()
    onClosed: if (request) dismissed()

    background: Rectangle {
        color: Theme.panel
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    // The body alias needs its item from the start, so this content is built at once.
    contentItem: Item { // qmllint disable deferred-property-id
        Text {
            id: heading
            visible: sheet.title !== ""
            width: parent.width - closeButton.width - 8
            text: sheet.title
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        IconButton {
            id: closeButton
            objectName: "sheetClose"
            visible: sheet.closeButtonShown
            anchors.right: parent.right
            systemImage: "xmark"
            help: QT_TRANSLATE_NOOP("Velmora", "Đóng")
            onClicked: sheet.close()
        }
        Item {
            id: bodyItem
            anchors.fill: parent
            anchors.topMargin: closeButton.visible || heading.visible ? closeButton.height + 8 : 0
        }
    }
}
