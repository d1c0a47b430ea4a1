import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// One figure over its caption, on a translucent rounded tile that takes the width it is given.
Rectangle {
    id: tile
    required property string value
    required property string label
    // Transparent: the theme's text colour.
    property color tint: "transparent"

    implicitWidth: Math.max(valueText.implicitWidth, labelText.implicitWidth) + 20
    implicitHeight: column.implicitHeight + 16
    Layout.fillWidth: true
    radius: 11
    color: Theme.withAlpha(Theme.panelRaised, 0.6)
    border.width: 1
    border.color: Theme.stroke

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 1
        Text {
            id: valueText
            objectName: "statValue"
            Layout.fillWidth: true
            text: tile.value
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Black
            color: tile.tint.a > 0 ? tile.tint : Theme.text
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        Text {
            id: labelText
            objectName: "statLabel"
            Layout.fillWidth: true
            text: tile.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            color: Theme.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
