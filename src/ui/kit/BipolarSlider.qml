import QtQuick
import Velmora.Kit

// A ProSlider for a value stored in −1…1 and shown in −100…100.
Item {
    id: root
    property string title
    property real value            // stored, −1…1
    property var track: null
    signal edited(real value)
    signal dragStarted()
    signal dragEnded()

    implicitWidth: slider.implicitWidth
    implicitHeight: slider.implicitHeight

    ProSlider {
        id: slider
        objectName: "bipolarInner"
        anchors.fill: parent
        title: root.title
        from: -100
        to: 100
        step: 1
        defaultValue: 0
        track: root.track
        value: root.value * 100
        onEdited: (shown) => root.edited(shown / 100)
        onDragStarted: root.dragStarted()
        onDragEnded: root.dragEnded()
    }
}
