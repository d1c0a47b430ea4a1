pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Phone

// The focused picker tile's options: 60 × 72 cells, the chosen one framed in white. A cell's
// picture is the none sign, else its illustration (ready-made or drawn), else its symbol or
// swatch. On appearing (a new tile) the strip centres its first chosen cell; it does not follow
// later choices.
ListView {
    id: strip
    required property PickerModel picker

    objectName: "pickerStrip"
    implicitHeight: 80
    orientation: ListView.Horizontal
    spacing: 6
    leftMargin: 8
    rightMargin: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: picker

    function centreChoice() {
        if (strip.picker.chosenRow >= 0) strip.positionViewAtIndex(strip.picker.chosenRow, ListView.Center)
        else strip.positionViewAtBeginning()
    }
    // A strip for another tile centres its choice again; a new choice on the same tile does not.
    readonly property string pickerKey: picker.key
    onPickerKeyChanged: centreChoice()
    Component.onCompleted: centreChoice()

    delegate: Item {
        id: cell
        required property int index
        required property string optionId
        required property string label
        required property bool isOn
        required property bool isNone
        required property color swatch
        required property bool hasSwatch
        required property string icon
        required property string artKey
        required property var art
        required property bool hasArt

        objectName: "pick:" + optionId
        width: 60
        height: 72
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        Accessible.role: Accessible.Button
        Accessible.name: label

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.panelRaised
            clip: true

            ArtTile {
                id: picture
                objectName: "pickArt"
                visible: !cell.isNone && cell.hasArt
                anchors.fill: parent
                key: visible ? cell.artKey : ""
                BeautyArt {
                    anchors.fill: parent
                    visible: !picture.hasPicture
                    art: cell.hasArt ? cell.art : ({})
                }
            }
            Symbol {
                visible: cell.isNone || (!cell.hasArt && cell.icon !== "")
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: caption.height + (cell.isNone ? 14 : 16)
                symbol: cell.isNone ? "nosign" : cell.icon
                size: cell.isNone ? 20 : 22
                weight: cell.isNone ? Font.Light : Font.Normal
                color: cell.isNone ? Theme.secondary : Theme.accent
            }
            Rectangle {
                visible: !cell.isNone && !cell.hasArt && cell.icon === "" && cell.hasSwatch
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: caption.height + 16
                width: 34
                height: 34
                radius: 17
                color: cell.swatch
            }
            Rectangle {
                id: caption
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: captionText.implicitHeight + 4
                color: Qt.rgba(0, 0, 0, 0.55)
                Text {
                    id: captionText
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: 2
                    text: cell.label
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 7
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.text
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: cell.isOn ? 2 : 1
            border.color: cell.isOn ? "white" : Theme.stroke
        }
        TapHandler { onTapped: strip.picker.choose(cell.index) }
    }
}
