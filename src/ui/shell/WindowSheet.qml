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

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width, Math.max(minimumWidth, Math.min(preferredWidth, parent.width - 40)))
                  : preferredWidth
    height: parent ? Math.min(parent.height, Math.max(minimumHeight, Math.min(preferredHeight, parent.height - 40)))
                   : preferredHeight
    padding: 16

    onRequestChanged: request ? open() : close()
    Component.onCompleted: if (request) open()
    onClosed: if (request) dismissed()

    background: Rectangle {
        color: Theme.panel
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    contentItem: Item {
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
