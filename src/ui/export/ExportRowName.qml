import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// A row's name cell: the chevron, the thumbnail or a folder, and the name; a tap opens or
// closes the row.
Item {
    id: root
    property string name
    property bool open: false
    property string thumbPath
    signal toggled

    implicitHeight: Math.max(28, line.implicitHeight)
    implicitWidth: line.implicitWidth

    RowLayout {
        id: line
        anchors.fill: parent
        spacing: 8
        Symbol {
            symbol: "chevron.right"
            size: 10
            weight: Font.Bold
            color: Theme.secondary
            rotation: root.open ? 90 : 0
            Behavior on rotation { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
        RowThumb {
            visible: root.thumbPath !== ""
            path: root.thumbPath
            side: 28
        }
        Symbol {
            visible: root.thumbPath === ""
            symbol: "folder"
            color: Theme.secondary
        }
        Text {
            Layout.fillWidth: true
            text: root.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
