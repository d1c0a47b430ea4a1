import QtQuick
import Velmora.Kit

// A square photo of a trash: its picture, the days left along the bottom, and the picked look.
Item {
    id: root
    property string label    // the days left, as trashDaysLabel words them
    property bool picked: false
    default property alias picture: pictureSlot.data

    implicitWidth: 54
    implicitHeight: width

    // The picture clips itself to the cell's rounded corners (radius 6).
    Item {
        anchors.fill: parent

        Item {
            id: pictureSlot
            anchors.fill: parent
        }
        Rectangle {
            radius: 6
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: daysText.implicitHeight + 6
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.65) }
            }
            Text {
                id: daysText
                objectName: "trashCellDays"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.label
                color: "white"
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.picked
        radius: 6
        color: "transparent"
        border.width: 2.5
        border.color: Theme.accent
    }
    Item {
        visible: root.picked
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 5
        width: 20
        height: 20
        ShadowedCircle {
            anchors.centerIn: parent
            diameter: 15
            color: "white"
            shadowColor: Qt.rgba(0, 0, 0, 0.33)
            shadowBlur: 2
        }
        Symbol {
            anchors.centerIn: parent
            symbol: "checkmark.circle.fill"
            size: 20
            color: Theme.accent
        }
    }
}
