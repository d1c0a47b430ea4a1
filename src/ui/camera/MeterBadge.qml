import QtQuick
import Velmora.Kit
import Velmora.Camera

// The camera's exposure meter reading: a white "MM" tag and the signed value in thirds of a stop.
// Without a reading it shows nothing and takes no space.
Item {
    id: root
    required property LiveViewFeed feed
    property bool large: false    // no backdrop of its own: the bottom row of the camera screen
    property bool compact: false  // smaller value type in the large variant

    readonly property string text: facts.meterText

    LiveFeedFacts {
        id: facts
        feed: root.feed
    }

    visible: facts.hasMeter
    implicitWidth: visible ? row.implicitWidth + 2 * backdrop.margin : 0
    implicitHeight: visible ? row.implicitHeight + 2 * backdrop.margin : 0
    Accessible.name: "MM " + root.text

    Rectangle {
        id: backdrop
        readonly property real margin: root.large ? 0 : 6
        anchors.fill: parent
        radius: 6
        color: root.large ? "transparent" : Qt.rgba(0, 0, 0, 0.45)
    }

    Row {
        id: row
        x: backdrop.margin
        y: backdrop.margin
        spacing: 4

        Rectangle {
            anchors.baseline: value.baseline
            width: tag.implicitWidth + 6
            height: tag.implicitHeight
            radius: 2
            color: "white"
            Text {
                id: tag
                anchors.centerIn: parent
                text: "MM"
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: root.large ? 11 : 10
                font.weight: Font.Black
            }
        }
        Text {
            id: value
            objectName: "meterValue"
            text: root.text
            color: Theme.text
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.9)
            font.family: Theme.fontFamily
            font.pixelSize: root.compact ? 19 : root.large ? 30 : 17
            font.weight: Font.DemiBold
        }
    }
}
