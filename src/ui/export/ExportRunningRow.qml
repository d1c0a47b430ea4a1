pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// One running export job: name, start time, progress with its counts, pause or resume, stop;
// opened, one line per photo.
ColumnLayout {
    id: root
    required property ExportJobsState sheet
    required property int index
    required property string name
    required property string time
    required property int done
    required property int total
    required property string count
    required property bool paused
    property bool open: false

    spacing: 0

    ExportColumns {
        Layout.fillWidth: true
        Layout.leftMargin: root.sheet.compact ? 14 : 20
        Layout.rightMargin: root.sheet.compact ? 14 : 20
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        compact: root.sheet.compact
        name: ExportRowName { name: root.name; open: root.open; onToggled: root.open = !root.open }
        time: Text {
            text: root.time
            color: root.sheet.compact ? Theme.secondary : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.sheet.compact ? 11 : 13
        }
        result: RowLayout {
            spacing: 8
            ProgressBar {
                Layout.preferredWidth: root.sheet.compact ? 70 : 80
                from: 0
                to: root.total
                value: root.done
            }
            Text {
                objectName: "jobCount"
                text: root.count
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Text {
                visible: root.paused
                text: qsTranslate("Velmora", "Tạm dừng")
                color: Theme.warning
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
        action: RowLayout {
            spacing: 4
            IconButton {
                objectName: "jobPause"
                systemImage: root.paused ? "play.fill" : "pause.fill"
                help: root.paused ? QT_TRANSLATE_NOOP("Velmora", "Tiếp tục") : QT_TRANSLATE_NOOP("Velmora", "Tạm dừng")
                onClicked: root.sheet.toggleJob(root.index)
            }
            IconButton {
                objectName: "jobStop"
                systemImage: "stop.fill"
                help: QT_TRANSLATE_NOOP("Velmora", "Dừng: bỏ các ảnh chưa xuất")
                onClicked: root.sheet.cancelJob(root.index)
            }
        }
    }
    Repeater {
        model: ExportFileLines { sheet: root.sheet; row: root.index; open: root.open }
        delegate: ExportFileLine {
            required property int index
            Layout.fillWidth: true
            compact: root.sheet.compact
            onStop: root.sheet.stopPhoto(root.index, index)
            onReveal: path => root.sheet.revealFile(path)
        }
    }
    Item { visible: root.open; Layout.preferredHeight: 6 }
    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
}
