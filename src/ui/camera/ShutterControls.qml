import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// Shutter, autofocus, video and the newest shot. In a row (the windowed layouts) they spread over
// the width, the newest shot first; in a column (full screen) video, autofocus, shutter and the
// newest shot stand 22 points apart. Without autofocus the autofocus and video buttons are absent.
GridLayout {
    id: controls
    objectName: "shutterControls"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property Library library
    property bool vertical: false

    readonly property bool spread: !vertical
    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rows: vertical ? -1 : 1
    columns: vertical ? 1 : -1
    rowSpacing: 22
    columnSpacing: 8

    component Gap: Item {
        visible: controls.spread
        Layout.fillWidth: true
    }

    Loader {
        objectName: "lastShotSlot"
        Layout.row: controls.vertical ? 3 : 0
        Layout.column: controls.vertical ? 0 : 0
        Layout.alignment: Qt.AlignCenter
        sourceComponent: controls.remote.trial ? trialShot : controls.remote.lastShotId !== "" ? lastShot : emptySlot
        Component {
            id: trialShot
            TrialLastShot {
                trial: controls.library.trial
                onOpen: function(file) { controls.remote.trialViewing = file }
            }
        }
        Component {
            id: lastShot
            LastShotButton {
                library: controls.library
                photoId: controls.remote.lastShotId
                onOpen: controls.remote.viewing = controls.remote.lastShotId
            }
        }
        Component {
            id: emptySlot
            Item {
                width: 52
                height: 52
            }
        }
    }
    Gap {
        Layout.row: 0
        Layout.column: 1
    }
    ShutterButton {
        status: controls.status
        Layout.row: controls.vertical ? 2 : 0
        Layout.column: controls.vertical ? 0 : 2
        Layout.alignment: Qt.AlignCenter
        onClicked: controls.remote.capture()
    }
    Gap {
        Layout.row: 0
        Layout.column: 3
    }
    RoundControl {
        objectName: "afButton"
        visible: controls.status.supportsAutofocus
        Layout.row: controls.vertical ? 1 : 0
        Layout.column: controls.vertical ? 0 : 4
        Layout.alignment: Qt.AlignCenter
        help: qsTr("Lấy nét")
        onClicked: controls.remote.autofocus()
        Text {
            anchors.centerIn: parent
            text: "AF"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }
    Gap {
        visible: controls.spread && controls.status.supportsAutofocus
        Layout.row: 0
        Layout.column: 5
    }
    RoundControl {
        objectName: "videoButton"
        visible: controls.status.supportsAutofocus
        Layout.row: 0
        Layout.column: controls.vertical ? 0 : 6
        Layout.alignment: Qt.AlignCenter
        help: controls.status.recording ? qsTr("Dừng quay") : qsTr("Quay video")
        onClicked: controls.remote.toggleRecording()
        Rectangle {
            objectName: "videoMark"
            anchors.centerIn: parent
            readonly property bool square: controls.status.recording
            width: square ? 18 : 20
            height: width
            radius: square ? 3 : 10
            color: "#ff3b30"
        }
    }
}
