import QtQuick

// The red outline around the whole window while the camera records: 4 points inside the window
// edge, over everything, taking no clicks.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.color: "#ff2d2d"
    border.width: 4
    enabled: false
}
