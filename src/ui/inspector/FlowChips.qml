pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector

// Text chips that wrap over as many lines as they need, one of them selected. `titles` is a list
// model whose role title holds each chip's text (a translation key); a press calls picked with
// the chip's index.
WrapLayout {
    id: chips
    // A RowsModel or a ListModel.
    property var titles: null
    property int selected: -1
    signal picked(int index)

    width: parent ? parent.width : implicitWidth
    spacing: 6

    Repeater {
        model: chips.titles
        delegate: AbstractButton {
            id: chip
            required property int index
            required property string title
            readonly property bool on: chip.index === chips.selected
            objectName: "chip" + chip.index
            implicitWidth: contentItem.implicitWidth + 20
            implicitHeight: contentItem.implicitHeight + 10
            onClicked: chips.picked(chip.index)
            background: Rectangle {
                radius: 7
                color: chip.on ? Theme.panelRaised : Theme.withAlpha(Theme.panelRaised, 0.5)
                border.width: 1.5
                border.color: chip.on ? Qt.rgba(1, 1, 1, 0.85) : "transparent"
            }
            contentItem: Text {
                text: qsTranslate("Velmora", chip.title)
                color: chip.on ? Theme.text : Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
