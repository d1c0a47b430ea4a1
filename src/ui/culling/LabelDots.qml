pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Culling

// One dot per colour label, red to purple. `chosen` gets a white ring; `dimOthers` fades the rest.
Row {
    id: root
    property int chosen: 0
    property bool dimOthers: false
    property real dotSize: 12
    property var helpText: function(label, title) { return title }
    signal dotClicked(int label)

    readonly property var titles: [qsTr("Đỏ"), qsTr("Vàng"), qsTr("Xanh lá"), qsTr("Xanh dương"), qsTr("Tím")]

    Repeater {
        model: 5
        Rectangle {
            id: dot
            required property int index
            readonly property int label: index + 1
            objectName: "labelDot" + label
            width: root.dotSize
            height: root.dotSize
            radius: width / 2
            color: LabelColors.of(label)
            opacity: !root.dimOthers || root.chosen === 0 || root.chosen === label ? 1.0 : 0.35
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: "white"
                border.width: root.chosen === dot.label ? 2 : 0
            }
            MouseArea {
                id: dotArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.dotClicked(dot.label)
                ToolTip.visible: containsMouse
                ToolTip.delay: 700
                // A function the caller hands in: QML has no typed function property.
                ToolTip.text: root.helpText(dot.label, root.titles[dot.index]) // qmllint disable type
            }
        }
    }
}
