import QtQuick
import QtQuick.Controls

// One colour label of the rating bar's label popup: a dot in the label's colour, ringed in white
// while it is the photo's label.
AbstractButton {
    id: swatch
    property color swatchColor
    property bool chosen: false
    property string help

    implicitWidth: 16
    implicitHeight: 16
    background: Rectangle {
        radius: width / 2
        color: swatch.swatchColor
        border.width: swatch.chosen ? 2 : 0
        border.color: "white"
    }
    ToolTip.visible: hovered
    ToolTip.text: help
    ToolTip.delay: 700
}
