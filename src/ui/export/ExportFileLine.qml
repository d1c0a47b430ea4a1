import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// One photo or file inside an opened row: thumbnail (with a path), state symbol, name shortened
// in the middle, the estimated progress (with a start time), stop (when it can stop) and reveal.
RowLayout {
    id: root
    property bool compact: false
    property var line: ({})       // {name, icon, tone, path, since, expected, canStop}
    signal stop
    signal reveal(string path)

    readonly property color toneColor: line.tone === "accent" ? Theme.accent
                                     : line.tone === "success" ? Theme.success
                                     : line.tone === "failure" ? "#ff3b30"
                                     : line.tone === "warning" ? Theme.warning : Theme.secondary

    spacing: 8
    Layout.leftMargin: compact ? 36 : 64
    Layout.rightMargin: compact ? 14 : 28
    Layout.topMargin: 3
    Layout.bottomMargin: 3

    RowThumb {
        visible: root.line.path !== ""
        path: root.line.path
        side: 24
    }
    Symbol {
        Layout.preferredWidth: 14
        symbol: root.line.icon
        color: root.toneColor
    }
    Text {
        objectName: "fileLineName"
        Layout.fillWidth: true
        text: root.line.name
        elide: Text.ElideMiddle
        maximumLineCount: 1
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    PhotoBar {
        visible: root.line.since >= 0
        Layout.preferredWidth: 120
        since: root.line.since
        expected: root.line.expected
    }
    IconButton {
        visible: root.line.canStop
        systemImage: "stop.fill"
        help: QT_TRANSLATE_NOOP("Velmora", "Dừng ảnh này")
        onClicked: root.stop()
    }
    IconButton {
        visible: root.line.path !== ""
        systemImage: "magnifyingglass"
        help: QT_TRANSLATE_NOOP("Velmora", "Hiện trong trình quản lý tệp")
        onClicked: root.reveal(root.line.path)
    }
}
