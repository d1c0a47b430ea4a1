pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Beauty

// Picture tiles with a caption in four columns. Each tile is a map {id, label, on, none, artKey,
// art}: a ready-made picture by artKey where there is one, else the drawn illustration `art`; a
// tile of no effect shows the "nosign" symbol instead. A press calls picked with the tile's index.
Grid {
    id: grid
    property var tiles: []
    signal picked(int index)

    width: parent ? parent.width : 0
    columns: 4
    columnSpacing: 6
    rowSpacing: 6
    readonly property real tileWidth: Math.max(10, (width - 3 * columnSpacing) / 4)

    Repeater {
        model: grid.tiles
        delegate: AbstractButton {
            id: tile
            required property int index
            required property var modelData
            objectName: modelData.id
            width: grid.tileWidth
            height: grid.tileWidth / 0.82
            hoverEnabled: true
            onClicked: grid.picked(index)
            ToolTip.visible: hovered
            ToolTip.text: modelData.label
            ToolTip.delay: 700

            background: Rectangle {
                radius: 7
                color: Theme.panelRaised
                clip: true
                ArtTile {
                    id: picture
                    anchors.fill: parent
                    visible: !tile.modelData.none
                    key: tile.modelData.none ? "" : (tile.modelData.artKey ?? "")
                    BeautyArt {
                        anchors.fill: parent
                        visible: !picture.hasPicture && !!tile.modelData.art
                        art: tile.modelData.art ?? ({})
                    }
                }
                Symbol {
                    visible: tile.modelData.none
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
                        text: tile.modelData.label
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
                    border.width: tile.modelData.on ? 2 : 1
                    border.color: tile.modelData.on ? "white" : Theme.stroke
                }
            }
            contentItem: Item {}
        }
    }
}
