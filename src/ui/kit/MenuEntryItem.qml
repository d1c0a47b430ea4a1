import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// One item of an application menu: a symbol (or check mark) and the title, as plain text.
MenuItem {
    id: root
    property string symbol: ""
    property bool destructive: false
    property bool info: false
    readonly property color tint: destructive ? Theme.danger : info ? Theme.secondary : Theme.text

    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8
    arrow: Symbol {
        x: root.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        visible: root.subMenu !== null
        symbol: "chevron.right"
        size: 11
        color: Theme.secondary
    }
    indicator: Item {}
    contentItem: Row {
        spacing: 6
        opacity: root.enabled || root.info ? 1 : 0.4
        Item {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            Symbol {
                anchors.centerIn: parent
                symbol: root.symbol
                size: 12
                color: root.tint
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.tint
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    background: Rectangle {
        implicitWidth: 180
        radius: 4
        color: root.highlighted && root.enabled ? Theme.accentSoft : "transparent"
    }
}
