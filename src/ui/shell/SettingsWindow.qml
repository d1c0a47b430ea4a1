import QtQuick
import QtQuick.Controls
import Velmora.Kit

// The settings window: the account and services page, always dark.
ApplicationWindow {
    id: window
    objectName: "settingsWindow"

    required property QtObject library
    required property QtObject auth
    required property QtObject app

    title: qsTranslate("Velmora", "Cài đặt")
    width: 560
    height: 480
    color: Theme.window

    Item {
        objectName: "accountServices"
        anchors.fill: parent

        Text {
            objectName: "accountEmail"
            anchors.centerIn: parent
            color: Theme.text
            text: window.auth.email
        }
    }
}
