import QtQuick
import Velmora.Kit
import Velmora.Community

// The before and after pictures of an item in one 4:5 frame: "Sau" first; a tap or the pills
// flip to the other over 0.15 s.
Column {
    id: toggle
    property string before
    property string after
    property bool showBefore: false
    spacing: 8

    Rectangle {
        id: frame
        objectName: "compareFrame"
        width: toggle.width
        height: width / 0.8
        radius: 12
        color: "transparent"
        clip: true
        CommunityThumb {
            anchors.fill: parent
            address: toggle.after
        }
        CommunityThumb {
            objectName: "beforePicture"
            anchors.fill: parent
            address: toggle.before
            opacity: toggle.showBefore ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
            }
        }
        Rectangle {
            x: 10
            y: 10
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.85)
            width: badge.implicitWidth + 18
            height: badge.implicitHeight + 8
            Text {
                id: badge
                objectName: "compareBadge"
                anchors.centerIn: parent
                text: toggle.showBefore ? qsTr("Trước") : qsTr("Sau")
                color: Qt.rgba(0, 0, 0, 0.8)
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.color: Theme.stroke
        }
        TapHandler {
            onTapped: toggle.showBefore = !toggle.showBefore
        }
    }
    SegmentedPills {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(220, toggle.width)
        fill: true
        selection: toggle.showBefore
        options: [{ value: true, title: qsTr("Trước") }, { value: false, title: qsTr("Sau") }]
        onPicked: (value) => toggle.showBefore = value
    }
}
