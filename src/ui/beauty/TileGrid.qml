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

            background: TileFace {
                label: tile.modelData.label
                on: tile.modelData.on
                none: tile.modelData.none
                artKey: tile.modelData.artKey ?? ""
                art: tile.modelData.art
            }
            contentItem: Item {}
        }
    }
}
