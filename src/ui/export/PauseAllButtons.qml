import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// Start every paused job, or pause every running one.
RowLayout {
    id: root
    required property ExportJobsState sheet
    spacing: 8

    PillButton {
        objectName: "startAll"
        text: qsTranslate("Velmora", "Bắt đầu tất cả")
        symbol: "play.fill"
        enabled: root.sheet.canStartAll
        onClicked: root.sheet.startAll()
    }
    PillButton {
        objectName: "pauseAll"
        text: qsTranslate("Velmora", "Tạm dừng tất cả")
        symbol: "pause.fill"
        enabled: root.sheet.canPauseAll
        onClicked: root.sheet.pauseAll()
    }
}
