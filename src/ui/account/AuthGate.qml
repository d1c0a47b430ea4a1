pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Account

// The entrance of the main window, laid over its content: the sign-in screen, the wait screen
// while the stored sign-in settles, or nothing, so the content shows; over a signed-in user's
// content the warm-up splash and badge and the welcome and terms sheets. The window shows its
// content only while `showsContent` holds.
Item {
    id: root
    objectName: "authGate"
    required property AuthManager auth
    property Library library: null
    property var arguments: []
    property WarmUpState warmUp: WarmUpState {}
    readonly property alias gateState: gate
    readonly property alias account: accountState
    readonly property bool showsContent: gate.showsContent
    property alias configured: gate.configured

    AuthGateState {
        id: gate
        objectName: "authGateState"
        auth: root.auth
        library: root.library
        warmUp: root.warmUp
        arguments: root.arguments
    }
    AccountState {
        id: accountState
        auth: root.auth
        configured: gate.configured
    }

    Component.onCompleted: warmUp.start()

    ComponentLoader {
        objectName: "gateRoot"
        anchors.fill: parent
        active: !gate.showsContent
        sourceComponent: gate.root === AuthGateState.Waiting ? waiting : signIn
    }
    Component {
        id: signIn
        SignInView { account: accountState }
    }
    Component {
        id: waiting
        Rectangle {
            objectName: "waitScreen"
            color: Theme.window
            BusyIndicator {
                anchors.centerIn: parent
                width: 48
                height: 48
                running: true
            }
            MouseArea { anchors.fill: parent }  // the content below takes no clicks meanwhile
        }
    }

    WarmUpBadge {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        warmUp: root.warmUp
        visible: opacity > 0
        opacity: gate.badge ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
    WarmUpView {
        anchors.fill: parent
        warmUp: root.warmUp
        visible: opacity > 0
        opacity: gate.splash ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutQuad } }
        MouseArea { anchors.fill: parent; enabled: parent.visible }
    }

    // A sheet the gate's condition alone opens and closes; the user cannot dismiss it.
    component GateSheet: Popup {
        id: sheet
        property bool request: false
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        onRequestChanged: request ? open() : close()
        Component.onCompleted: if (request) open()
        background: Rectangle {
            color: Theme.panel
            radius: 12
            border.width: 1
            border.color: Theme.stroke
        }
    }

    GateSheet {
        objectName: "chooserSheet"
        request: gate.chooser
        contentItem: ComponentLoader {
            active: gate.chooser
            sourceComponent: UILevelChooser { account: accountState }
        }
    }
    GateSheet {
        objectName: "termsSheet"
        request: gate.terms
        contentItem: ComponentLoader {
            active: gate.terms
            sourceComponent: TermsUpdateSheet { account: accountState }
        }
    }
}
