pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Community
import Velmora.Camera

// The camera remote: the live picture with its aids, the camera's settings, the shutter and the
// viewers of the newest shots, in one of three layouts: side by side when the window is wide,
// stacked when it is not, or the full-screen layout when chosen. Made and destroyed with its
// sheet's Loader: appearing starts live view if it was off, going away stops only that.
Item {
    id: root
    objectName: "cameraRemoteView"
    required property CameraUse cameraUse
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Rendering rendering
    required property Navigation navigation
    // The monitor tools' LUTs and their community browser.
    required property PresetUse presetUse
    required property SelectionState selectionState
    required property Editing editing
    property AuthManager auth: null  // the community browser's, from the monitor tools
    property CameraFinderFactory finders: null  // the connect card's; tests inject a loopback one

    readonly property CameraRemoteState remote: CameraRemoteState {
        objectName: "cameraRemoteState"
        cameraUse: root.cameraUse
        catalog: root.catalog
        browsing: root.browsing
        rendering: root.rendering
        navigation: root.navigation
    }
    readonly property bool wide: width > 1.15 * height
    readonly property real sideWidth: Math.min(0.3 * width, 300)
    readonly property string layoutName: remote.fullView ? "full" : wide ? "wide" : "stacked"

    CameraStatus {
        id: cameraStatus
        objectName: "cameraStatus"
        camera: root.remote.camera
    }
    RemoteSettingsModel {
        id: remoteSettings
        objectName: "remoteSettings"
        camera: root.remote.camera
    }
    LiveViewControl {
        id: liveControl
        camera: root.remote.camera
    }

    Component.onCompleted: remote.appear()
    Component.onDestruction: remote.disappear()

    Shortcut {
        sequence: "Escape"
        enabled: !root.remote.askLeave && root.remote.trialViewing === "" && root.remote.viewing === ""
        onActivated: root.remote.requestClose()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The layouts, the tools, the connect card and the viewers are files of their own, loaded with
    // what they show: Qt 6.4's Loader cannot create a component declared in this bound file.
    Loader {
        objectName: "remoteLayout"
        anchors.fill: parent
        readonly property string shown: root.layoutName
        onShownChanged: show()
        Component.onCompleted: show()

        function show(): void {
            const parts = {
                "remote": Qt.binding(() => root.remote),
                "status": cameraStatus,
                "settings": remoteSettings,
                "feed": Qt.binding(() => liveControl.feed),
                "cameraUse": Qt.binding(() => root.cameraUse)
            };
            if (shown === "wide")
                parts.sideWidth = Qt.binding(() => root.sideWidth);
            setSource(Qt.resolvedUrl(shown === "full" ? "CameraScreen.qml" : shown === "wide" ? "RemoteSideBySide.qml" : "RemoteStacked.qml"), parts);
        }
    }

    // The monitor tools: at the right edge when wide, at the bottom when not.
    Loader {
        id: toolsSlot
        objectName: "toolsPanelSlot"
        active: root.remote.showTools
        x: root.wide ? root.width - width : 0
        y: root.wide ? 0 : root.height - height
        width: root.wide ? Math.min(0.45 * root.width, 340) : root.width
        height: root.wide ? root.height : 0.6 * root.height
        Component.onCompleted: setSource(Qt.resolvedUrl("MonitorToolsPanel.qml"), {
            "remote": Qt.binding(() => root.remote),
            "presetUse": Qt.binding(() => root.presetUse),
            "navigation": Qt.binding(() => root.navigation),
            "selectionState": Qt.binding(() => root.selectionState),
            "editing": Qt.binding(() => root.editing),
            "rendering": Qt.binding(() => root.rendering),
            "auth": Qt.binding(() => root.auth),
            "radius": Qt.binding(() => root.wide ? 0 : 16)
        })
        Connections {
            target: toolsSlot.item as MonitorToolsPanel
            function onCloseRequested() { root.remote.showTools = false }
        }
    }

    // View state: the connect box was closed; the remote stays, with a way to open it again.
    property bool connectClosed: false

    // Below the top bar, whose tools stay within reach.
    Loader {
        id: connectSlot
        objectName: "connectCardSlot"
        anchors.fill: parent
        anchors.topMargin: 56
        active: !cameraStatus.liveViewSupported && !root.connectClosed
        Component.onCompleted: setSource(Qt.resolvedUrl("ConnectCard.qml"), {
            "remote": Qt.binding(() => root.remote),
            "finders": Qt.binding(() => root.finders)
        })
        Connections {
            target: connectSlot.item as ConnectCard
            function onCloseRequested() { root.connectClosed = true }
        }
    }
    PillButton {
        objectName: "connectCardOpen"
        anchors.centerIn: parent
        visible: !cameraStatus.liveViewSupported && root.connectClosed
        prominent: true
        symbol: "cable.connector"
        text: qsTr("Nối máy ảnh")
        onClicked: root.connectClosed = false
    }

    RecordingFrame { visible: cameraStatus.recording }

    RecordToast {
        anchors.top: parent.top
        anchors.topMargin: 56
        anchors.horizontalCenter: parent.horizontalCenter
        toast: root.remote.toast
    }

    Loader {
        id: trialSlot
        objectName: "trialViewerSlot"
        anchors.fill: parent
        active: root.remote.trialViewing !== ""
        Component.onCompleted: setSource(Qt.resolvedUrl("TrialShotViewer.qml"), {
            "trial": Qt.binding(() => root.cameraUse.trial),
            "start": Qt.binding(() => root.remote.trialViewing)
        })
        Connections {
            target: trialSlot.item as TrialShotViewer
            function onBack() { root.remote.trialViewing = "" }
        }
    }
    Loader {
        id: shotSlot
        objectName: "shotViewerSlot"
        anchors.fill: parent
        active: root.remote.viewing !== ""
        Component.onCompleted: setSource(Qt.resolvedUrl("ShotViewer.qml"), {
            "catalog": Qt.binding(() => root.catalog),
            "browsing": Qt.binding(() => root.browsing),
            "rendering": Qt.binding(() => root.rendering),
            "startId": Qt.binding(() => root.remote.viewing)
        })
        Connections {
            target: shotSlot.item as ShotViewer
            function onBack() { root.remote.viewing = "" }
            function onShowInLibrary(photoId: string) { root.remote.showInLibrary(photoId) }
            function onEdit(photoId: string) { root.remote.edit(photoId) }
        }
    }

    TrialLeaveQuestion {
        count: root.remote.trialCount
        readonly property bool request: root.remote.askLeave
        onRequestChanged: request ? open() : close()
        onCreate: root.remote.createSession()
        onDiscard: root.remote.discardTrial()
        onClosed: root.remote.askLeave = false
    }
}
