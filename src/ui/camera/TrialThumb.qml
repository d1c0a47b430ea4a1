import QtQuick
import QtQuick.Controls
import Velmora.Camera

// A test shot as a 52-point tile, decoded at 160 pixels; a spinner until its picture arrives. A
// tile given another file keeps the older picture until the new one is there.
Item {
    id: tile
    required property string file

    width: 52
    height: 52

    ShotPicture {
        id: shot
        file: tile.file
        side: 160  // tiles are never decoded larger
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.1)
        clip: true
        FittedPicture {
            anchors.fill: parent
            picture: shot.picture
            fill: true
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: !shot.hasPicture
        running: visible
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, 0.8)
    }
}
