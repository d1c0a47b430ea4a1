pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Camera

// The picture orientations in a sideways-scrolling row; a choice is stored and closes the strip.
Flickable {
    id: strip
    objectName: "orientationStrip"
    required property CameraRemoteState remote

    implicitHeight: 38
    contentWidth: buttons.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    OrientationChoices { id: choices }

    Row {
        id: buttons
        leftPadding: 10
        rightPadding: 10
        spacing: 6
        Repeater {
            model: choices
            delegate: Rectangle {
                id: choice
                required property string raw
                required property string title
                required property string symbol
                readonly property bool current: raw === strip.remote.orientation
                objectName: "orientation_" + raw
                width: label.implicitWidth + 24
                height: 38
                radius: 19
                color: current ? "white" : Qt.rgba(1, 1, 1, 0.1)
                Accessible.role: Accessible.Button
                Accessible.name: title
                SymbolLabel {
                    id: label
                    anchors.centerIn: parent
                    symbol: choice.symbol
                    symbolSize: 13
                    text: choice.title
                    color: choice.current ? "black" : "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: choice.current ? Font.Bold : Font.Normal
                }
                TapHandler { onTapped: strip.remote.chooseOrientation(choice.raw) }
            }
        }
    }
}
