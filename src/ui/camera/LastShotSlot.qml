pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Camera

// The newest shot beside the shutter: the trial's, the session's, or an empty place of its size.
// Each is loaded from its file with what it shows: Qt 6.4's Loader cannot create a component
// declared in this bound file.
Loader {
    id: slot
    required property CameraRemoteState remote
    required property CameraUse cameraUse
    readonly property string shown: remote.trial ? "trial" : remote.lastShotId !== "" ? "last" : "empty"
    objectName: "lastShotSlot"
    onShownChanged: show()
    Component.onCompleted: show()

    function show(): void {
        if (shown === "trial")
            setSource(Qt.resolvedUrl("TrialLastShot.qml"), { "trial": Qt.binding(() => slot.cameraUse.trial) });
        else if (shown === "last")
            setSource(Qt.resolvedUrl("LastShotButton.qml"), { "remote": Qt.binding(() => slot.remote) });
        else
            setSource(Qt.resolvedUrl("LastShotSpace.qml"));
    }

    Connections {
        target: slot.item as TrialLastShot
        function onOpen(file: string) { slot.remote.trialViewing = file }
    }
    Connections {
        target: slot.item as LastShotButton
        function onOpen() { slot.remote.viewing = slot.remote.lastShotId }
    }
}
