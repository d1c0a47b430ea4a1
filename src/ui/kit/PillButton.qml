import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Kit

// The rounded text button of almost every view. Its sizes follow the roomy and touch flags.
T.Button {
    id: root
    property bool prominent: false   // accent gradient instead of the raised panel colour
    property bool fill: false        // full width, larger semibold type
    property bool destructive: false
    property string symbol: ""       // optional symbol before the text

    readonly property bool roomy: Environment.roomy
    readonly property bool touch: Environment.touchIcons
    readonly property real fontSize: roomy ? 16 : (fill || touch) ? 15 : 12
    readonly property bool semibold: fill || roomy
    readonly property real minimumScale: (fill || roomy) ? 0.8 : 1.0
    readonly property real minimumHeight: roomy ? 50 : touch ? 44 : 0
    readonly property color foreground: destructive ? Theme.danger : Theme.text

    hoverEnabled: true
    Layout.fillWidth: fill
    leftPadding: roomy ? 16 : 12
    rightPadding: roomy ? 16 : 12
    topPadding: (fill || roomy) ? 12 : 6
    bottomPadding: (fill || roomy) ? 12 : 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: down ? 0.75 : enabled ? 1.0 : 0.4

    font.family: Theme.fontFamily
    font.pixelSize: Math.round(fontSize)
    font.weight: semibold ? Font.DemiBold : Font.Medium

    contentItem: SymbolLabel {
        objectName: "pillLabel"
        symbol: root.symbol
        symbolSize: root.fontSize
        text: root.text
        font: root.font
        color: root.foreground
        minimumScale: root.minimumScale
    }

    background: Rectangle {
        radius: 7
        color: root.prominent ? "transparent" : Theme.panelRaised
        AccentGradientRect {
            objectName: "pillGradient"
            anchors.fill: parent
            radius: 7
            visible: root.prominent
        }
        Rectangle {
            objectName: "pillHover"
            anchors.fill: parent
            radius: 7
            color: root.hovered ? Qt.rgba(1, 1, 1, root.prominent ? 0.1 : 0.05) : "transparent"
        }
        Rectangle {
            anchors.fill: parent
            radius: 7
            visible: root.destructive
            color: "transparent"
            border.width: 1.2
            border.color: Theme.withAlpha(Theme.danger, 0.75)
        }
    }
}
