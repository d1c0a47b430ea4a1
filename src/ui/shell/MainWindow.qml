import QtQuick
import QtQuick.Controls
import Velmora.Kit

// The main window. Its content is the home screen; until that screen lands, a placeholder that
// shows the open catalog's photo count, so a launch shows the library is live.
ApplicationWindow {
    id: window
    objectName: "mainWindow"

    required property QtObject library
    required property QtObject auth
    required property QtObject app

    title: "Velmora Photo"
    color: Theme.window

    Item {
        id: home
        objectName: "homePlaceholder"
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: 8

            VelmoraLogo {
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                objectName: "photoCount"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.secondary
                text: window.library.photoCount
            }
        }
    }
}
