pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Camera

// Shutter, autofocus, video and the newest shot. In a row (the windowed layouts) they spread over
// the width, the newest shot at the left and video at the right; in a column (full screen) video,
// autofocus, shutter and the newest shot stand 22 points apart. Without autofocus the autofocus
// and video buttons are absent, and so is the space before them. The row and the column are
// loaded from their files: Qt 6.4's Loader cannot create a component declared in a bound file.
Loader {
    id: controls
    objectName: "shutterControls"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property CameraUse cameraUse
    property bool vertical: false

    onVerticalChanged: show()
    Component.onCompleted: show()

    function show(): void {
        setSource(Qt.resolvedUrl(vertical ? "ShutterColumn.qml" : "ShutterRow.qml"), {
            "remote": Qt.binding(() => controls.remote),
            "status": Qt.binding(() => controls.status),
            "cameraUse": Qt.binding(() => controls.cameraUse)
        });
    }
}
