pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit

// A grid of text chips, chip i standing for style number i; the selected one is accented.
// `picked` comes with every click, also on the selected chip.
Grid {
    id: chips
    // Role title: a translation key.
    property RowsModel titles: null
    property int selection: 0
    signal picked(int style)

    readonly property int minimumWidth: 78
    columns: Math.max(1, Math.floor((width + columnSpacing) / (minimumWidth + columnSpacing)))
    columnSpacing: 5
    rowSpacing: 5
    width: parent ? parent.width : 0
    readonly property real chipWidth: (width - (columns - 1) * columnSpacing) / columns

    Repeater {
        model: chips.titles
        delegate: Rectangle {
            id: chip
            required property int index
            required property string title
            readonly property bool selected: index === chips.selection
            objectName: "chip" + index
            width: chips.chipWidth
            height: Math.max(26, label.implicitHeight + 8)
            radius: 6
            color: selected ? Theme.withAlpha(Theme.accent, 0.3) : Theme.panelRaised
            border.width: 1
            border.color: selected ? Theme.accent : "transparent"
            Text {
                id: label
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("Velmora", chip.title)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                // Shrinks to 80 % before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            // The owner writes the style (its selection is bound to the stored one), then runs
            // what follows a pick.
            TapHandler { onTapped: chips.picked(chip.index) }
        }
    }
}
