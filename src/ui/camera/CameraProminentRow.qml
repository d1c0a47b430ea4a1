import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// A full-width accent row with a symbol, a title and a description of at most two lines: large,
// roomy or plain sizes.
Item {
    id: row
    required property string title
    required property string detail
    required property string icon
    property bool large: false
    readonly property bool roomy: Environment.roomy

    readonly property real iconSize: large ? 20 : 14
    readonly property real iconBox: large ? 28 : 20
    readonly property real titleSize: large || roomy ? 17 : 12.5
    readonly property real detailSize: large ? 13 : roomy ? 14 : 10.5
    readonly property real minimumHeight: large ? 60 : roomy ? 50 : 40

    implicitHeight: Math.max(minimumHeight, texts.implicitHeight + 16)

    AccentGradientRect {
        anchors.fill: parent
        radius: 12
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12
        Item {
            Layout.preferredWidth: row.iconBox
            Layout.fillHeight: true
            Symbol {
                anchors.centerIn: parent
                symbol: row.icon
                size: row.iconSize
                weight: Font.DemiBold
                color: "white"
            }
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "prominentTitle"
                Layout.fillWidth: true
                text: row.title
                color: "white"
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: row.titleSize
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "prominentDetail"
                Layout.fillWidth: true
                text: row.detail
                color: "white"
                opacity: 0.8
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: row.detailSize
            }
        }
    }
}
