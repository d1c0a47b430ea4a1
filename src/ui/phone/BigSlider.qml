import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Phone

// The large touch slider: a wide track with a round knob, a tick at the neutral value and the
// value as a button that restores it. A second tap within 0.35 s also restores it. The arithmetic
// is the slider model's; this view keeps only the press.
Item {
    id: root
    required property PhoneSlider slider
    property bool dragging: false
    property real grabOffset: 0
    property real lastTap: 0      // ms since the epoch of the last tap; 0: none
    property real pressX: 0
    property real pressY: 0

    implicitHeight: slider.compact ? 34 : 36
    Accessible.name: slider.title

    RowLayout {
        anchors.fill: parent
        spacing: root.slider.compact ? 10 : 12

        Text {
            objectName: "bigSliderTitle"
            visible: root.slider.compact
            Layout.preferredWidth: 66
            text: root.slider.title
            textFormat: Text.PlainText
            font.pointSize: 12.5 * 0.75
            font.weight: Font.Medium
            color: Theme.secondary
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }

        Item {
            id: track
            objectName: "bigSliderTrack"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            readonly property real knob: root.slider.knobX(width)
            readonly property real tick: Math.max(0, Math.min(1, (root.slider.defaultValue - root.slider.from)
                                                  / (root.slider.to - root.slider.from) || 0)) * width

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                radius: 1.5
                opacity: root.slider.track.length > 0 ? 0.8 : 1
                color: root.slider.track.length > 0 ? "transparent" : Qt.rgba(1, 1, 1, 0.14)
                gradient: root.slider.track.length > 0 ? trackGradient : null
                Gradient {
                    id: trackGradient
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.slider.track.length > 0 ? root.slider.track[0] : "transparent" }
                    GradientStop {
                        position: 0.5
                        color: root.slider.track.length > 1 ? root.slider.track[Math.floor(root.slider.track.length / 2)] : "transparent"
                    }
                    GradientStop {
                        position: 1
                        color: root.slider.track.length > 0 ? root.slider.track[root.slider.track.length - 1] : "transparent"
                    }
                }
            }
            Rectangle {
                objectName: "bigSliderFill"
                visible: root.slider.track.length === 0
                anchors.verticalCenter: parent.verticalCenter
                x: Math.min(track.knob, track.tick)
                width: Math.abs(track.knob - track.tick)
                height: 3
                radius: 1.5
                color: Theme.accent
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: track.tick - 0.75
                width: 1.5
                height: 9
                color: Qt.rgba(1, 1, 1, 0.45)
            }
            Rectangle {
                objectName: "bigSliderKnob"
                property real diameter: root.dragging ? 24 : 18
                anchors.verticalCenter: parent.verticalCenter
                x: track.knob - diameter / 2
                width: diameter
                height: diameter
                radius: diameter / 2
                color: "white"
                border.width: 0.5
                border.color: Qt.rgba(0, 0, 0, 0.5)
                Behavior on diameter { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => {
                    root.dragging = true
                    root.pressX = mouse.x
                    root.pressY = mouse.y
                    root.grabOffset = root.slider.grabOffset(mouse.x, track.width)
                    root.slider.dragTo(mouse.x, root.grabOffset, track.width)
                }
                onPositionChanged: (mouse) => root.slider.dragTo(mouse.x, root.grabOffset, track.width)
                onReleased: (mouse) => {
                    root.dragging = false
                    if (root.slider.isTap(mouse.x - root.pressX, mouse.y - root.pressY)) {
                        const now = Date.now()
                        if (root.lastTap > 0 && now - root.lastTap < 350) root.slider.reset()
                        root.lastTap = now
                    } else {
                        root.lastTap = 0
                    }
                }
                onCanceled: root.dragging = false
            }
        }

        Text {
            objectName: "bigSliderValue"
            Layout.preferredWidth: root.slider.compact ? 40 : Math.max(36, implicitWidth)
            horizontalAlignment: Text.AlignRight
            text: root.slider.text
            textFormat: Text.PlainText
            font.pixelSize: root.slider.compact ? 15 : 14
            font.weight: Font.DemiBold
            color: root.slider.modified ? Theme.accent : Theme.text
            TapHandler { onTapped: root.slider.reset() }
        }
    }
}
