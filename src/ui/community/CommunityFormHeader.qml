pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// The 44-point bar of the detail and the share forms: "Cộng đồng" back (also Escape) and a
// centred title.
Rectangle {
    id: bar
    property string title
    signal back
    height: 44
    color: Theme.panel

    Button {
        id: backButton
        objectName: "communityBack"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        background: null
        contentItem: SymbolLabel {
            symbol: "chevron.left"
            text: qsTr("Cộng đồng")
            color: Theme.accent
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        onClicked: bar.back()
    }
    Shortcut {
        // The linter of Qt 6.4 does not find QtQuick's StandardKey; the shortcut works.
        sequences: [StandardKey.Cancel] // qmllint disable unqualified
        onActivated: bar.back()
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * 110
        horizontalAlignment: Text.AlignHCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.stroke
    }
}
