import QtQuick
import QtQuick.Templates as T
import Velmora.Kit

// A tile of the stacked pick tools: a symbol over a short title, as wide as the row gives it and
// at least 56 points tall; drawn at 40 % while disabled, red only while destructive and enabled.
T.AbstractButton {
    id: tile
    property string symbol
    property string title
    property bool prominent: false
    property bool destructive: false
    readonly property color foreground: destructive && enabled ? Qt.rgba(1, 0.23, 0.19, 0.9)
                                        : prominent ? "white" : Theme.text

    implicitHeight: Math.max(56, implicitContentHeight + 16)
    implicitWidth: implicitContentWidth + 16
    opacity: enabled ? 1 : 0.4
    topPadding: Math.max(8, (implicitHeight - implicitContentHeight) / 2)
    bottomPadding: 8

    background: Rectangle {
        radius: 12
        color: Theme.panelRaised
        AccentGradientRect {
            anchors.fill: parent
            radius: 12
            visible: tile.prominent
        }
    }
    contentItem: Column {
        spacing: 4
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 22
            symbol: tile.symbol
            size: 18
            weight: Font.Medium
            color: tile.foreground
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, tile.width - 8)
            text: tile.title
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            color: tile.foreground
        }
    }
}
