import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// One photo or file inside an opened row: thumbnail (with a path), state symbol, name shortened
// in the middle, the estimated progress (with a start time), stop (when it can stop) and reveal.
RowLayout {
    id: root
    property bool compact: false
    required property string name
    required property string icon
    required property string tone       // "secondary", "accent", "success" or "failure"
    required property string path       // the written file; empty: none
    required property double since      // ms since the epoch; -1: not started
    required property double expected   // seconds; -1: unknown
    required property bool canStop
    signal stop
    signal reveal(string path)

    readonly property color toneColor: root.tone === "accent" ? Theme.accent
                                     : root.tone === "success" ? Theme.success
                                     : root.tone === "failure" ? "#ff3b30"
                                     : root.tone === "warning" ? Theme.warning : Theme.secondary

    spacing: 8
    Layout.leftMargin: compact ? 36 : 64
    Layout.rightMargin: compact ? 14 : 28
    Layout.topMargin: 3
    Layout.bottomMargin: 3

    RowThumb {
        visible: root.path !== ""
        path: root.path
        side: 24
    }
    Symbol {
        Layout.preferredWidth: 14
        symbol: root.icon
        color: root.toneColor
    }
    Text {
        objectName: "fileLineName"
        Layout.fillWidth: true
        text: root.name
        elide: Text.ElideMiddle
        maximumLineCount: 1
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    PhotoBar {
        visible: root.since >= 0
        Layout.preferredWidth: 120
        since: root.since
        expected: root.expected
    }
    IconButton {
        visible: root.canStop
        systemImage: "stop.fill"
        help: QT_TRANSLATE_NOOP("Velmora", "Dừng ảnh này")
        onClicked: root.stop()
    }
    IconButton {
        visible: root.path !== ""
        systemImage: "magnifyingglass"
        help: QT_TRANSLATE_NOOP("Velmora", "Hiện trong trình quản lý tệp")
        onClicked: root.reveal(root.path)
    }
}
