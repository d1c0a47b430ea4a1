import QtQuick
import QtQuick.Controls

// The local trash: restore or delete for good what the library keeps for 30 days.
Popup {
    objectName: "libraryTrashSheet"

    property QtObject library

    modal: true
    anchors.centerIn: Overlay.overlay
}
