pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Beauty

// Picture tiles with a caption in four columns. Each tile has the roles tileID, label, on, none,
// artKey and art: a ready-made picture by artKey where there is one, else the drawn illustration
// `art`; a tile of no effect shows the "nosign" symbol instead. A press calls picked with the
// tile's index.
Grid {
    id: grid
    property RowsModel tiles: null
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
            required property string tileID
            required property string label
            required property bool on
            required property bool none
            required property string artKey
            // The drawn illustration's map; undefined for none.
            required property var art
            objectName: tile.tileID
            width: grid.tileWidth
            height: grid.tileWidth / 0.82
            hoverEnabled: true
            onClicked: grid.picked(tile.index)
            ToolTip.visible: hovered
            ToolTip.text: tile.label
            ToolTip.delay: 700

            background: TileFace {
                label: tile.label
                on: tile.on
                none: tile.none
                artKey: tile.artKey
                art: tile.art
            }
            contentItem: Item {}
        }
    }
}
