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
    required property Library library
    property AuthManager auth: null  // the community browser's, from the monitor tools
    property CameraFinderFactory finders: null  // the connect card's; tests inject a loopback one

    readonly property CameraRemoteState remote: CameraRemoteState {
        objectName: "cameraRemoteState"
        library: root.library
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

    Loader {
        objectName: "remoteLayout"
        anchors.fill: parent
        sourceComponent: root.layoutName === "full" ? fullLayout : root.layoutName === "wide" ? wideLayout : stackedLayout
    }

    Component {
        id: fullLayout
        CameraScreen {
            remote: root.remote
            status: cameraStatus
            settings: remoteSettings
            feed: liveControl.feed
            library: root.library
        }
    }

    Component {
        id: wideLayout
        RowLayout {
            objectName: "sideBySideLayout"
            spacing: 0
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                RemoteTopBar {
                    Layout.fillWidth: true
                    remote: root.remote
                    status: cameraStatus
                    feed: liveControl.feed
                }
                Loader {
                    active: root.remote.choosingOrientation
                    visible: active
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    sourceComponent: OrientationStrip { remote: root.remote }
                }
                RemotePicture {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    camera: root.remote.camera
                    engine: root.remote.monitor
                    showMeter: true
                }
            }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            Rectangle {
                objectName: "remoteSideColumn"
                Layout.fillHeight: true
                Layout.preferredWidth: root.sideWidth
                color: Qt.rgba(0.08, 0.08, 0.08, 1)
                ScrollView {
                    id: scroller
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: sideShutter.top
                    anchors.bottomMargin: 12
                    contentWidth: availableWidth
                    clip: true
                    SettingsList {
                        x: 10
                        y: 10
                        width: scroller.availableWidth - 20
                        remote: root.remote
                        status: cameraStatus
                        settings: remoteSettings
                    }
                }
                ShutterControls {
                    id: sideShutter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 16
                    anchors.bottomMargin: 12
                    remote: root.remote
                    status: cameraStatus
                    library: root.library
                }
            }
        }
    }

    Component {
        id: stackedLayout
        ColumnLayout {
            objectName: "stackedLayout"
            spacing: 0
            RemoteTopBar {
                Layout.fillWidth: true
                remote: root.remote
                status: cameraStatus
                feed: liveControl.feed
            }
            Loader {
                active: root.remote.choosingOrientation
                visible: active
                Layout.fillWidth: true
                sourceComponent: OrientationStrip { remote: root.remote }
            }
            RemotePicture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                camera: root.remote.camera
                engine: root.remote.monitor
                showMeter: false
            }
            Loader {
                readonly property bool shown: root.remote.picked !== "" && remoteSettings.count >= 0
                                              && remoteSettings.indexOf(root.remote.picked) >= 0
                active: shown
                visible: shown
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                sourceComponent: ValueStrip {
                    objectName: "valueStrip"
                    settings: remoteSettings
                    settingId: root.remote.picked
                }
            }
            SettingsChips {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                remote: root.remote
                status: cameraStatus
                settings: remoteSettings
            }
            ShutterControls {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                remote: root.remote
                status: cameraStatus
                library: root.library
            }
        }
    }

    // The monitor tools: at the right edge when wide, at the bottom when not.
    Loader {
        objectName: "toolsPanelSlot"
        active: root.remote.showTools
        x: root.wide ? root.width - width : 0
        y: root.wide ? 0 : root.height - height
        width: root.wide ? Math.min(0.45 * root.width, 340) : root.width
        height: root.wide ? root.height : 0.6 * root.height
        sourceComponent: MonitorToolsPanel {
            remote: root.remote
            auth: root.auth
            radius: root.wide ? 0 : 16
            onCloseRequested: root.remote.showTools = false
        }
    }

    // View state: the connect box was closed; the remote stays, with a way to open it again.
    property bool connectClosed: false

    // Below the top bar, whose tools stay within reach.
    Loader {
        objectName: "connectCardSlot"
        anchors.fill: parent
        anchors.topMargin: 56
        active: !cameraStatus.liveViewSupported && !root.connectClosed
        sourceComponent: ConnectCard {
            remote: root.remote
            finders: root.finders
            onCloseRequested: root.connectClosed = true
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
        objectName: "trialViewerSlot"
        anchors.fill: parent
        active: root.remote.trialViewing !== ""
        sourceComponent: TrialShotViewer {
            trial: root.library.cameraUse.trial
            start: root.remote.trialViewing
            onBack: root.remote.trialViewing = ""
        }
    }
    Loader {
        objectName: "shotViewerSlot"
        anchors.fill: parent
        active: root.remote.viewing !== ""
        sourceComponent: ShotViewer {
            library: root.library
            startId: root.remote.viewing
            onBack: root.remote.viewing = ""
            onShowInLibrary: function(photoId) { root.remote.showInLibrary(photoId) }
            onEdit: function(photoId) { root.remote.edit(photoId) }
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
