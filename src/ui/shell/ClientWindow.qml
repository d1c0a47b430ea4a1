import QtQuick
import QtQuick.Controls
import Velmora.Kit

// The client window: what the photographer shows the client on a second screen.
ApplicationWindow {
    id: window
    objectName: "clientWindow"

    required property Library library
    required property QtObject auth
    required property QtObject app

    title: qsTranslate("Velmora", "Màn hình khách")
    color: Theme.canvas

    Item {
        objectName: "clientContent"
        anchors.fill: parent
    }
}
