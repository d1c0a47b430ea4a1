import QtQuick

// Where an announcement of the service may appear; takes no space when there is none.
Item {
    id: banner
    objectName: "promoBanner"

    property string slot: "home"
    // The announcement asks the hosting screen to open one of the application's screens.
    signal open(string target)

    implicitHeight: 0
}
