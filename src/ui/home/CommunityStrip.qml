import QtQuick

// A row of community presets or LUTs; stands empty until the community store is built.
Item {
    objectName: "communityStrip"
    property string kind
    property real tileWidth: 150
    // Choosing in the strip asks for the community sheet with this start.
    signal choose(string start)
    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
