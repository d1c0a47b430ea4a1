import QtQuick
import QtQuick.Controls

// The sheet that starts a new project: from chosen photos and folders, or a tethered session.
Popup {
    id: sheet
    objectName: "newProjectSheet"

    property QtObject library
    // Run instead of the session wizard when set (the phone layout's session road).
    property var onSession: null

    modal: true
    anchors.centerIn: Overlay.overlay
}
