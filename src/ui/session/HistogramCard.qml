pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// The histogram of what the photographer looks at: the live view while it runs, else the current
// photo, under a line of the photo's capture facts and its RAW badge.
InspectorSection {
    id: card
    objectName: "histogramCard"
    required property SelectionState selectionState
    // Draws the current photo's histogram while live view is off.
    required property Rendering rendering
    required property CameraController camera

    title: QT_TRANSLATE_NOOP("Velmora", "Biểu đồ")
    systemImage: "chart.bar.xaxis"

    HistogramCardState {
        id: histogram
        selectionState: card.selectionState
        camera: card.camera
    }

    Rectangle {
        width: parent ? parent.width : 0
        height: block.implicitHeight
        radius: 6
        color: Theme.canvas
        ColumnLayout {
            id: block
            width: parent.width
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 5
                Layout.bottomMargin: 5
                spacing: 8
                Text {
                    objectName: "histogramSummaryNote"
                    visible: histogram.live || histogram.facts.count === 0
                    text: histogram.live ? "Live view" : qsTr("Chưa có ảnh")
                    textFormat: Text.PlainText
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.ui(10.5, card.roomy)
                }
                Repeater {
                    model: histogram.facts
                    delegate: Text {
                        id: factText
                        required property int index
                        required property string fact
                        objectName: "histogramFact" + factText.index
                        text: factText.fact
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.monoFontFamily
                        font.pixelSize: Theme.ui(10.5, card.roomy)
                    }
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    objectName: "histogramRawBadge"
                    visible: histogram.raw
                    implicitWidth: rawText.implicitWidth + 8
                    implicitHeight: rawText.implicitHeight + 2
                    radius: 3
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.secondary
                    Text {
                        id: rawText
                        anchors.centerIn: parent
                        text: "RAW"
                        textFormat: Text.PlainText
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.ui(9, card.roomy)
                        font.weight: Font.Black
                    }
                }
            }
            LiveHistogramView {
                objectName: "histogramChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 86
                feed: histogram.liveFeed
                rendering: histogram.live ? null : card.rendering
            }
        }
    }
}
