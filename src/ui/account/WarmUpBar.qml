import QtQuick
import Velmora.Kit

// The splash's slim progress bar: an accent fill never narrower than 10, eased to each new
// progress, and a highlight sweeping across every 1.2 s while the bar is on screen.
Item {
    id: bar
    property real progress: 0

    implicitHeight: 6
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.15)
    }
    AccentGradientRect {
        objectName: "warmUpFill"
        height: parent.height
        width: Math.max(bar.width * bar.progress, 10)
        radius: height / 2
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
    }
    Rectangle {
        id: highlight
        width: 80
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
        NumberAnimation on x {
            from: -80
            to: bar.width
            duration: 1200
            loops: Animation.Infinite
            running: bar.visible
        }
    }
}
