import QtQuick
import Velmora.Kit

// A video's mark in the album grid: the play symbol and its length ("1:15") on a dark capsule;
// the symbol alone when the length is unknown.
Rectangle {
    id: badge
    property string duration: ""

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.65)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "play.fill"
            size: 8.5
            color: "white"
        }
        Text {
            objectName: "videoDuration"
            anchors.verticalCenter: parent.verticalCenter
            visible: badge.duration !== ""
            text: badge.duration
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: "white"
        }
    }
}
