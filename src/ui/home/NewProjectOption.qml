import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Kit

// One road of the new-project sheet: a large card whose whole rectangle takes the click.
// No hover or pressed look.
T.AbstractButton {
    id: option
    property string symbol
    property string title
    property string detail

    Layout.fillWidth: true
    Layout.preferredWidth: 1   // the two cards share the row equally
    Layout.minimumHeight: 190
    Layout.preferredHeight: Math.max(190, implicitHeight)
    implicitHeight: contentItem.implicitHeight + 28
    padding: 14

    background: Rectangle {
        color: Theme.panelRaised
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    contentItem: Item {
        implicitHeight: childrenRect.height
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 58
                implicitHeight: 58
                radius: 29
                color: Theme.withAlpha(Theme.accent, 0.15)
                GradientSymbol {
                    anchors.centerIn: parent
                    symbol: option.symbol
                    size: 26
                    weight: Font.Normal
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: option.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14   // 13.5 rounded: pixel sizes are whole
                font.weight: Font.DemiBold
            }
            Text {
                Layout.fillWidth: true
                text: option.detail
                color: Theme.secondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }
}
