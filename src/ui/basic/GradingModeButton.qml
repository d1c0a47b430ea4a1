import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Basic

// A mode button of the colour grading section: three rings, a grey disc for one tonal range, or
// a ring round a black-to-white disc for the whole image.
AbstractButton {
    id: button
    property int mode
    property string help
    property bool selected

    hoverEnabled: true
    implicitWidth: 30
    implicitHeight: 24
    background: Rectangle {
        radius: 6
        color: button.selected ? Theme.withAlpha(Theme.accent, 0.28) : Theme.panelRaised
    }
    // The places of the three rings, one on top of two.
    ListModel {
        id: ringPlaces
        ListElement { dx: 0; dy: -4 }
        ListElement { dx: -5; dy: 4 }
        ListElement { dx: 5; dy: 4 }
    }
    contentItem: Item {
        // Three rings, one on top of two.
        Repeater {
            model: button.mode === ColorPanelState.ThreeWheels ? ringPlaces : null
            delegate: Rectangle {
                required property real dx
                required property real dy
                x: parent.width / 2 + dx - 4
                y: parent.height / 2 + dy - 4
                width: 8
                height: 8
                radius: 4
                color: "transparent"
                border.width: 1.2
                border.color: Theme.text
            }
        }
        Rectangle {
            visible: button.mode >= 1 && button.mode <= 3
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            readonly property real level: [0, 0.12, 0.5, 0.95][Math.min(Math.max(button.mode, 0), 3)]
            color: Qt.rgba(level, level, level, 1)
            border.width: 1
            border.color: Theme.withAlpha(Theme.text, 0.6)
        }
        Rectangle {
            visible: button.mode === ColorPanelState.WholeImage
            anchors.centerIn: parent
            width: 15
            height: 15
            radius: 7.5
            color: "transparent"
            border.width: 1.2
            border.color: Theme.text
        }
        Shape {
            visible: button.mode === ColorPanelState.WholeImage
            anchors.centerIn: parent
            width: 9
            height: 9
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 9
                    x2: 9; y2: 0
                    GradientStop { position: 0; color: "black" }
                    GradientStop { position: 1; color: "white" }
                }
                PathAngleArc { centerX: 4.5; centerY: 4.5; radiusX: 4.5; radiusY: 4.5; startAngle: 0; sweepAngle: 360 }
            }
        }
    }
    ToolTip.visible: hovered
    ToolTip.text: help
    ToolTip.delay: 700
}
