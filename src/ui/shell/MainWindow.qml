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
    required property QtObject commands
    required property QtObject updates
    required property QtObject language

    title: "Velmora Photo"
    color: Theme.window

    menuBar: AppCommands {
        commands: window.commands
        updates: window.updates
        language: window.language
    }

    RestartDialog {
        language: window.language
    }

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
