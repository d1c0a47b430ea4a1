import QtQuick
import Velmora.Kit

// The round picture of an author, or the upper-cased first letter of the name on the accent
// gradient while there is no picture.
Item {
    id: root
    property string picture
    property string name
    property real size: 16
    implicitWidth: size
    implicitHeight: size

    AccentGradientRect {
        anchors.fill: parent
        radius: width / 2
        visible: !thumb.ready
    }
    Text {
        anchors.centerIn: parent
        visible: !thumb.ready
        text: root.name.length > 0 ? root.name.charAt(0).toUpperCase() : ""
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: root.size * 0.5
        font.weight: Font.DemiBold
    }
    CommunityThumb {
        id: thumb
        anchors.fill: parent
        address: root.picture
        visible: ready
        layer.enabled: ready
    }
}
