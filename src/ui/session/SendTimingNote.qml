import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The one-line reminder of when photos go up, following `autoExport` of the import settings.
RowLayout {
    id: note
    objectName: "sendTimingNote"
    required property Importer importer
    property bool large: false
    readonly property color tint: timing.autoExport ? Theme.accent : Theme.secondary
    Layout.fillWidth: true
    spacing: 6

    ExportTimingState {
        id: timing
        importer: note.importer
    }
    Symbol {
        objectName: "sendTimingSymbol"
        Layout.alignment: Qt.AlignTop
        symbol: timing.autoExport ? "bolt.fill" : "clock"
        size: note.large ? 15 : 11
        color: note.tint
    }
    Text {
        objectName: "sendTimingText"
        Layout.fillWidth: true
        text: timing.autoExport ? qsTr("Ảnh lên ngay khi chụp") : qsTr("Ảnh lên khi bạn chọn ảnh rồi Xuất")
        color: note.tint
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: note.large ? 15 : 11
        font.weight: Font.Medium
    }
}
