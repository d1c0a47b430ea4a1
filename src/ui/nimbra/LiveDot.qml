import QtQuick
import Velmora.Kit

// Whether a live album takes photos: red with a pulsing halo while live, grey and still while
// paused. While the user asks for less motion (Motion.reduced) the halo is left out.
Item {
    id: dot
    required property bool on
    property real size: 10

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: on ? qsTranslate("Velmora", "Đang live") : qsTranslate("Velmora", "Tạm dừng")

    Rectangle {
        id: halo
        objectName: "liveHalo"
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 0.23, 0.19, 0.55)
        visible: dot.on && !Motion.reduced
        opacity: 0.9
    }
    ParallelAnimation {
        id: pulse
        objectName: "livePulse"
        running: dot.on && !Motion.reduced && dot.visible
        loops: Animation.Infinite
        onRunningChanged: if (!running) { halo.scale = 1; halo.opacity = 0.9 }
        NumberAnimation { target: halo; property: "scale"; from: 1; to: 2.6; duration: 1300; easing.type: Easing.OutQuad }
        NumberAnimation { target: halo; property: "opacity"; from: 0.9; to: 0; duration: 1300; easing.type: Easing.OutQuad }
    }
    Rectangle {
        objectName: "liveCore"
        anchors.fill: parent
        radius: width / 2
        color: dot.on ? Qt.rgba(1, 0.23, 0.19, 1) : Qt.rgba(0.56, 0.56, 0.58, 1)
    }
}
