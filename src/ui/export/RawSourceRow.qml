import QtQuick
import Velmora.Kit

// One card or folder of step 1: icon, name and detail, and a trailing control.
Rectangle {
    id: root
    required property string icon
    required property string name
    required property string detail
    required property bool on
    property alias trailing: trailingSlot.data

    implicitHeight: Math.max(36, texts.implicitHeight + 14)
    radius: 8
    color: on ? Qt.alpha(Theme.accent, 0.14) : Qt.alpha(Theme.window, 0.55)

    Symbol {
        id: leading
        x: 10
        width: 20
        anchors.verticalCenter: parent.verticalCenter
        symbol: root.icon
        size: 14
        color: root.on ? Theme.accent : Theme.secondary
    }
    Column {
        id: texts
        anchors.left: leading.right
        anchors.leftMargin: 9
        anchors.right: trailingSlot.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            objectName: "sourceName"
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Text {
            width: parent.width
            text: root.detail
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
