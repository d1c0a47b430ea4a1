import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// Shutter, autofocus, video and the newest shot. In a row (the windowed layouts) they spread over
// the width, the newest shot at the left and video at the right; in a column (full screen) video,
// autofocus, shutter and the newest shot stand 22 points apart. Without autofocus the autofocus
// and video buttons are absent, and so is the space before them.
Loader {
    id: controls
    objectName: "shutterControls"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property Library library
    property bool vertical: false

    sourceComponent: vertical ? column : row

    component LastShotSlot: Loader {
        id: slot
        required property CameraRemoteState remote
        required property Library library
        objectName: "lastShotSlot"
        sourceComponent: remote.trial ? trialShot : remote.lastShotId !== "" ? lastShot : emptySlot
        Component {
            id: trialShot
            TrialLastShot {
                trial: slot.library.cameraUse.trial
                onOpen: function(file) { slot.remote.trialViewing = file }
            }
        }
        Component {
            id: lastShot
            LastShotButton {
                library: slot.library
                photoId: slot.remote.lastShotId
                onOpen: slot.remote.viewing = slot.remote.lastShotId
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
    component AfButton: RoundControl {
        id: af
        required property CameraRemoteState remote
        objectName: "afButton"
        help: qsTr("Lấy nét")
        onClicked: remote.autofocus()
        Text {
            anchors.centerIn: parent
            text: "AF"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }
    component VideoButton: RoundControl {
        id: video
        required property CameraRemoteState remote
        required property bool recording
        objectName: "videoButton"
        help: recording ? qsTr("Dừng quay") : qsTr("Quay video")
        onClicked: remote.toggleRecording()
        Rectangle {
            objectName: "videoMark"
            anchors.centerIn: parent
            width: video.recording ? 18 : 20
            height: width
            radius: video.recording ? 3 : 10
            color: "#ff3b30"
        }
    }

    Component {
        id: row
        RowLayout {
            spacing: 8
            LastShotSlot {
                remote: controls.remote
                library: controls.library
            }
            Item { Layout.fillWidth: true }
            ShutterButton {
                status: controls.status
                onClicked: controls.remote.capture()
            }
            Item { Layout.fillWidth: true }
            AfButton {
                visible: controls.status.supportsAutofocus
                remote: controls.remote
            }
            Item {
                visible: controls.status.supportsAutofocus
                Layout.fillWidth: true
            }
            VideoButton {
                visible: controls.status.supportsAutofocus
                remote: controls.remote
                recording: controls.status.recording
            }
        }
    }
    Component {
        id: column
        ColumnLayout {
            spacing: 22
            VideoButton {
                visible: controls.status.supportsAutofocus
                Layout.alignment: Qt.AlignHCenter
                remote: controls.remote
                recording: controls.status.recording
            }
            AfButton {
                visible: controls.status.supportsAutofocus
                Layout.alignment: Qt.AlignHCenter
                remote: controls.remote
            }
            ShutterButton {
                Layout.alignment: Qt.AlignHCenter
                status: controls.status
                onClicked: controls.remote.capture()
            }
            LastShotSlot {
                Layout.alignment: Qt.AlignHCenter
                remote: controls.remote
                library: controls.library
            }
        }
    }
}
