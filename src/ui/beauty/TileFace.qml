import QtQuick
import Velmora.Kit
import Velmora.Beauty

// The face of one picture tile: the ready-made picture by `artKey` where there is one, else the
// drawn `art`; the "nosign" symbol for a tile of no effect; the caption; a white frame while on.
Rectangle {
    id: face
    property string label
    property bool on: false
    property bool none: false
    property string artKey
    property var art   // the drawn illustration's map; undefined for none

    radius: 7
    color: Theme.panelRaised
    clip: true
    ArtTile {
        id: picture
        anchors.fill: parent
        visible: !face.none
        key: face.none ? "" : face.artKey
        BeautyArt {
            anchors.fill: parent
            visible: !picture.hasPicture && !!face.art
            art: face.art ?? ({})
        }
    }
    Symbol {
        visible: face.none
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 14 - caption.height - height
        symbol: "nosign"
        size: 22
        weight: Font.Light
        color: Theme.secondary
    }
    Rectangle {
        id: caption
        anchors.bottom: parent.bottom
        width: parent.width
        height: captionText.implicitHeight + 4
        color: Qt.rgba(0, 0, 0, 0.55)
        Text {
            id: captionText
            anchors.centerIn: parent
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: face.label
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.Medium
        }
    }
    Rectangle {
        objectName: "tileBorder"
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: face.on ? 2 : 1
        border.color: face.on ? "white" : Theme.stroke
    }
}
