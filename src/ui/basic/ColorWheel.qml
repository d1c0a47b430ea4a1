import QtQuick
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Basic

// The hue and saturation wheel: hue counter-clockwise from 3 o'clock in degrees, saturation from
// the centre (0) to the rim (100). A press or drag sets both; a double click puts the knob back
// in the centre. The owner stores what arrives and feeds `hue` and `saturation` back.
Item {
    id: wheel
    property real hue: 0
    property real saturation: 0
    signal edited(real hue, real saturation)
    signal dragStarted()
    signal dragEnded()

    readonly property real radius: Math.min(width, height) / 2
    // The knob's centre: the hue's angle at the saturation's share of the radius.
    readonly property real knobX: width / 2 + Math.cos(hue * Math.PI / 180) * saturation / 100 * radius
    readonly property real knobY: height / 2 - Math.sin(hue * Math.PI / 180) * saturation / 100 * radius

    implicitWidth: 92
    implicitHeight: 92

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            // Qt's conical gradient runs counter-clockwise on screen, like the hue angle.
            fillGradient: ConicalGradient {
                centerX: wheel.width / 2
                centerY: wheel.height / 2
                angle: 0
                GradientStop { position: 0 / 6; color: Qt.hsva(0 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 0.85, 0.95, 1) }
                GradientStop { position: 6 / 6; color: Qt.hsva(0, 0.85, 0.95, 1) }
            }
            PathAngleArc {
                centerX: wheel.width / 2
                centerY: wheel.height / 2
                radiusX: wheel.radius
                radiusY: wheel.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: Qt.rgba(0, 0, 0, 0.3)
            strokeWidth: 1
            // Washes the colours out towards the centre.
            fillGradient: RadialGradient {
                centerX: wheel.width / 2
                centerY: wheel.height / 2
                centerRadius: wheel.radius
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: Qt.rgba(0.55, 0.55, 0.55, 1) }
                GradientStop { position: 1; color: Qt.rgba(0.55, 0.55, 0.55, 0) }
            }
            PathAngleArc {
                centerX: wheel.width / 2
                centerY: wheel.height / 2
                radiusX: wheel.radius
                radiusY: wheel.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    ShadowedCircle {
        objectName: "wheelKnob"
        diameter: 11
        x: wheel.knobX - diameter / 2
        y: wheel.knobY - diameter / 2
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        function pick(mouse) {
            const value = ColorWheelMath.pick(mouse.x, mouse.y, wheel.width, wheel.height)
            wheel.edited(value.hue, value.saturation)
        }
        // The circle is the hit area; once pressed, the drag follows the pointer anywhere.
        onPressed: (mouse) => {
            if (Math.hypot(mouse.x - wheel.width / 2, mouse.y - wheel.height / 2) > wheel.radius) {
                mouse.accepted = false
                return
            }
            wheel.dragStarted()
            pick(mouse)
        }
        onPositionChanged: (mouse) => { if (pressed) pick(mouse) }
        onReleased: wheel.dragEnded()
        onCanceled: wheel.dragEnded()
        onDoubleClicked: wheel.edited(0, 0)
    }
}
