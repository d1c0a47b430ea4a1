pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit

// "3 / 12" between a previous and a next arrow; the left and right arrow keys step as the arrows
// do. A disabled arrow is dimmed and neither a click nor its key acts.
Row {
    id: counter
    objectName: "pagerCounter"
    required property int index
    required property int count
    signal go(int step)

    spacing: 8

    component Arrow: Item {
        id: arrow
        required property string symbol
        required property int step
        required property string key
        objectName: step < 0 ? "pagerPrevious" : "pagerNext"
        width: 36
        height: 36
        opacity: enabled ? 1.0 : 0.3
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Symbol {
            anchors.centerIn: parent
            symbol: arrow.symbol
            size: 15
            weight: Font.DemiBold
            color: "white"
        }
        TapHandler {
            onTapped: counter.go(arrow.step)
        }
        Shortcut {
            sequence: arrow.key
            enabled: arrow.enabled && counter.visible
            onActivated: counter.go(arrow.step)
        }
    }

    Arrow {
        symbol: "chevron.left"
        step: -1
        key: "Left"
        enabled: counter.index > 0
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: label.implicitWidth + 24
        height: 32
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        Text {
            id: label
            objectName: "pagerCounterText"
            anchors.centerIn: parent
            text: (counter.index + 1) + " / " + counter.count
            color: "white"
            font.family: Theme.monoFontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
    Arrow {
        symbol: "chevron.right"
        step: 1
        key: "Right"
        enabled: counter.index < counter.count - 1
    }
}
