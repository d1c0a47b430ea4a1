import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// One photo's estimated progress from its start time alone, redrawn ten times a second.
RowLayout {
    id: root
    property double since: 0       // ms since the epoch
    property double expected: -1   // seconds; negative: none
    spacing: 6

    PhotoBarState {
        id: bar
        since: root.since
        expected: root.expected
        now: Date.now()
    }
    Timer {
        interval: 100
        repeat: true
        running: root.visible
        onTriggered: bar.now = Date.now()
    }
    ProgressBar {
        objectName: "photoBar"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: bar.fraction
        palette.highlight: Theme.accent
    }
    Text {
        objectName: "photoBarSeconds"
        Layout.minimumWidth: 26
        horizontalAlignment: Text.AlignRight
        text: bar.elapsedText
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
}
