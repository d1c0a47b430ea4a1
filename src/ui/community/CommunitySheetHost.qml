pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Community

// Presents the community sheet while `start` is set; a new opening (another identity) builds a
// fresh sheet. Closing reports `dismissed`, on which the owner clears `start`.
Popup {
    id: host
    objectName: "communitySheetHost"
    required property PresetUse presetUse
    required property Navigation navigation
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property AuthManager auth
    property communityStart start
    readonly property string identity: start.identity
    readonly property ComponentLoader body: contentItem as ComponentLoader
    readonly property Item sheet: body ? body.item : null
    signal dismissed

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.max(Math.min(900, parent ? parent.width - 40 : 900), Math.min(760, parent ? parent.width : 760))
    height: Math.max(Math.min(720, parent ? parent.height - 40 : 720), Math.min(600, parent ? parent.height : 600))
    padding: 0
    background: Rectangle {
        color: Theme.window
        radius: 12
        border.color: Theme.stroke
    }

    // The body exists once the popup is complete; an identity set before that opens on completion.
    onIdentityChanged: {
        if (!host.body)
            return;
        host.body.active = false;
        if (identity !== "") {
            host.body.active = true;
            open();
        } else {
            close();
        }
    }
    Component.onCompleted: if (identity !== "") { host.body.active = true; open(); }
    onClosed: if (start.isSet) dismissed()

    contentItem: ComponentLoader {
        active: false
        sourceComponent: CommunitySheet {
            presetUse: host.presetUse
            navigation: host.navigation
            selectionState: host.selectionState
            editing: host.editing
            rendering: host.rendering
            auth: host.auth
            start: host.start
            onDismissed: host.close()
        }
    }
}
