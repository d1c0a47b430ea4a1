pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// One finished export: name with the first written file, time, written of all with its mark,
// send the written files to a Nimbra album, open the folders, delete the record; opened, one line
// per file.
ColumnLayout {
    id: root
    required property ExportJobsState sheet
    required property int index
    required property string name
    required property string time
    required property string count
    required property bool allWritten
    required property string failedHelp
    required property bool hasFolders
    required property string thumbPath
    property bool open: false

    spacing: 0

    ExportColumns {
        Layout.fillWidth: true
        Layout.leftMargin: root.sheet.compact ? 14 : 20
        Layout.rightMargin: root.sheet.compact ? 14 : 20
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        compact: root.sheet.compact
        name: ExportRowName {
            name: root.name
            open: root.open
            thumbPath: root.thumbPath
            onToggled: root.open = !root.open
        }
        time: Text {
            text: root.time
            color: root.sheet.compact ? Theme.secondary : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.sheet.compact ? 11 : 13
        }
        result: RowLayout {
            spacing: 8
            Text {
                objectName: "recordCount"
                text: root.count
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Symbol {
                symbol: root.allWritten ? "checkmark.circle.fill" : "exclamationmark.circle.fill"
                color: root.allWritten ? Theme.success : Theme.warning
                HoverHandler { id: markHover }
                ToolTip.visible: markHover.hovered
                ToolTip.text: root.allWritten ? qsTranslate("Velmora", "Xuất đủ") : root.failedHelp
            }
        }
        action: RowLayout {
            spacing: 4
            IconButton {
                objectName: "recordUpload"
                visible: root.hasFolders
                systemImage: "icloud.and.arrow.up"
                help: QT_TRANSLATE_NOOP("Velmora", "Gửi các ảnh này lên Nimbra …")
                onClicked: root.sheet.chooseUpload(root.index)
            }
            IconButton {
                objectName: "recordFolder"
                visible: root.hasFolders
                systemImage: "folder"
                help: QT_TRANSLATE_NOOP("Velmora", "Mở thư mục đã xuất")
                onClicked: root.sheet.revealRecord(root.index)
            }
            IconButton {
                objectName: "recordDelete"
                systemImage: "trash"
                help: QT_TRANSLATE_NOOP("Velmora", "Xoá bản ghi này (không xoá ảnh)")
                onClicked: root.sheet.deleteRecord(root.index)
            }
        }
    }
    Repeater {
        model: ExportFileLines { sheet: root.sheet; row: root.index; finished: true; open: root.open }
        delegate: ExportFileLine {
            Layout.fillWidth: true
            compact: root.sheet.compact
            onReveal: path => root.sheet.revealFile(path)
        }
    }
    Item { visible: root.open; Layout.preferredHeight: 6 }
    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
}
