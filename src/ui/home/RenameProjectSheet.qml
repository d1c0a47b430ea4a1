import QtQuick
import QtQuick.Controls

// The sheet that renames a project or album.
Popup {
    id: sheet
    objectName: "renameProjectSheet"

    property QtObject library
    property string albumId
    property string albumName

    modal: true
    anchors.centerIn: Overlay.overlay
}
