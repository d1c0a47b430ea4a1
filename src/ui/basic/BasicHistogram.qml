import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The colour module's histogram box: the current preview's bins and the capture summary.
Rectangle {
    id: box
    required property Rendering rendering
    required property ColorPanelState colour

    implicitHeight: 70
    radius: 6
    color: Theme.canvas

    HistogramView {
        objectName: "histogramView"
        anchors.fill: parent
        anchors.margins: 1
        rendering: box.rendering
    }
    Text {
        objectName: "exposureSummary"
        visible: text !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        text: box.colour.exposureText
        color: Theme.secondary
        font.family: Theme.monoFontFamily
        font.pixelSize: 10
    }
}
