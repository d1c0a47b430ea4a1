import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Account

// The signed-in user's avatar in the top bars; a click opens the account screen in a sheet.
// Absent (and taking no space) unless the build is configured and someone is signed in.
Item {
    id: root
    objectName: "accountButton"
    required property AccountState account
    property bool shown: false
    // The account screen in the sheet, made by the host (it closes the sheet through `shown`).
    property Component sheetContent: null

    readonly property bool present: account.configured && account.signedIn
    visible: present
    implicitWidth: present ? 30 : 0
    implicitHeight: present ? 30 : 0
    onPresentChanged: if (!present) shown = false

    Avatar {
        objectName: "accountAvatar"
        anchors.fill: parent
        size: 30
        url: root.account.picture
        name: root.account.displayName
    }
    MouseArea {
        id: mouse
        objectName: "accountButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.shown = true
    }
    ToolTip.visible: mouse.containsMouse
    ToolTip.text: root.account.email
    ToolTip.delay: 600

    Popup {
        id: sheet
        objectName: "accountSheet"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(480, parent ? parent.width - 40 : 480)
        height: Math.min(680, parent ? parent.height - 40 : 680)
        modal: true
        focus: true
        padding: 16
        closePolicy: Popup.CloseOnEscape
        visible: root.shown
        onOpened: root.account.refresh()   // reloads the account; a refused session signs out
        onClosed: root.shown = false
        background: Rectangle {
            color: Theme.panel
            radius: 12
            border.width: 1
            border.color: Theme.stroke
        }
        contentItem: AccountSheetBody {
            active: sheet.visible
            content: root.sheetContent
            onDone: root.shown = false
        }
    }
}
