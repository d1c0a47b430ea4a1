import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Camera

// The histogram in a floating box, stored under `prefix` + "Histogram…": the live view feed's when a
// feed is given, else the rendering's current preview's (the phone edit screen passes "edit").
FloatingBox {
    id: root
    required property string prefix
    property LiveViewFeed feed: null
    property Rendering rendering: null

    key: prefix + "Histogram"
    base: Qt.size(180, 76)
    label: qsTr("Biểu đồ")

    LiveHistogramView {
        objectName: "floatingHistogramView"
        anchors.fill: parent
        anchors.margins: Math.min(root.liveScale, 1.5) * 6
        feed: root.feed
        rendering: root.feed ? null : root.rendering
    }
}
