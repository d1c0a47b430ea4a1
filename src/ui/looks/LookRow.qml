import QtQuick
import Velmora.Kit

// One toggle row of the look panels: an optional symbol, the title, trailing content and a
// check mark while on. The whole row takes the click; the host adds tooltip and context menu.
Rectangle {
    id: row
    property string title
    property string icon
    property color tint: Theme.accent
    property bool on: false
    property alias trailing: trailingSlot.data
    signal clicked()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(30, titleText.implicitHeight + 12)
    height: implicitHeight
    radius: 6
    color: on ? Theme.withAlpha(Theme.accent, 0.15) : Theme.panelRaised

    TapHandler { onTapped: row.clicked() }

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            visible: row.icon !== ""
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            Symbol { anchors.centerIn: parent; symbol: row.icon; size: 10; color: row.tint }
        }
        Text {
            id: titleText
            objectName: "lookRowTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - 16 - (row.icon !== "" ? 22 : 0) - trailingRow.width - 12)
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            id: trailingSlot
            width: childrenRect.width
            height: childrenRect.height
            anchors.verticalCenter: parent.verticalCenter
        }
        Symbol {
            objectName: "lookRowCheck"
            visible: row.on
            anchors.verticalCenter: parent.verticalCenter
            symbol: "checkmark"
            size: 11
            weight: Font.DemiBold
            color: Theme.accent
        }
    }
}
