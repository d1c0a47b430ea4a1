pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Canvas

// A round magnifier of the pixels around `point` of the drawn picture while a colour is picked:
// the picture `zoom` times larger with the point in the middle, a square marker on it, and an
// outer ring in the sampled colour (white when nothing was sampled).
Item {
    id: loupe
    property alias picture: magnified.picture
    property alias drawnSize: magnified.drawnSize
    property alias point: magnified.point
    property alias zoom: magnified.zoom
    property var sampled

    width: 112
    height: 112

    // The shadow, black at half opacity and 2 down; widening faint discs stand in for its blur.
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            x: -1.5 * index
            y: 2 - 1.5 * index
            width: loupe.width + 3 * index
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.125)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.canvas
    }
    LoupePicture {
        id: magnified
        objectName: "loupePicture"
        anchors.fill: parent
        zoom: 4
    }
    Rectangle {
        objectName: "loupeMarker"
        anchors.centerIn: parent
        width: 15
        height: 15
        radius: 3.5
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(0, 0, 0, 0.7)
        Rectangle {
            anchors.centerIn: parent
            width: 13.5
            height: 13.5
            radius: 2.75
            color: "transparent"
            border.width: 1.5
            border.color: "white"
        }
    }
    Rectangle {
        objectName: "loupeRing"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 8
        border.color: loupe.sampled !== undefined && loupe.sampled !== null ? loupe.sampled : "white"
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: "white"
    }
}
