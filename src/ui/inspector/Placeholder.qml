import QtQuick
import Velmora.Kit
import Velmora.Inspector

// Stands where a view of a later part will go, and says which.
Rectangle {
    id: root
    property string title
    property string detail

    color: "transparent"
    border.width: 1
    border.color: Theme.stroke
    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight + 16
    clip: true

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 16)
            visible: root.detail !== ""
            text: root.detail
            color: Theme.secondary
            opacity: 0.7
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
