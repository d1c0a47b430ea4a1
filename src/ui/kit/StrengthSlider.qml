import QtQuick
import Velmora.Kit

// A ProSlider for a strength stored as a fraction 0…1 and shown as a whole percentage.
Item {
    id: root
    property string title
    property real value            // fraction
    property real defaultValue     // fraction
    signal edited(real value)
    signal dragStarted()
    signal dragEnded()

    implicitWidth: slider.implicitWidth
    implicitHeight: slider.implicitHeight

    ProSlider {
        id: slider
        objectName: "strengthInner"
        anchors.fill: parent
        title: root.title
        from: 0
        to: 100
        step: 1
        value: root.value * 100
        defaultValue: root.defaultValue * 100
        // A reset stores the default exactly, not the default scaled there and back.
        onEdited: (percent) => root.edited(percent === defaultValue ? root.defaultValue : percent / 100)
        onDragStarted: root.dragStarted()
        onDragEnded: root.dragEnded()
    }
}
