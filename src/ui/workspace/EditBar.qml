import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The toolbar of the edit mode: the source title and which photo is edited, the activity
// indicators, the session pill of a project, auto tone, undo and redo, copy, paste and sync of
// edits, the shortcuts and export.
WorkspaceBar {
    id: bar
    objectName: "editBar"
    required property ActivityState activity
    // Receives "velmora.showExport"; the main window opens the export sheet on it.
    required property WindowNotifications notifications
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property Editing editing
    required property PresetUse presetUse
    required property MainWindowRequests windowRequests
    // The session pill's.
    required property CameraUse cameraUse
    required property Projects projects
    required property Uploads uploads
    // The progress indicators' file work.
    required property Importer importer
    required property TrashBin trashBin

    EditBarState {
        id: barState
        selectionState: bar.selectionState
        browsing: bar.browsing
        catalog: bar.catalog
        editing: bar.editing
        presetUse: bar.presetUse
        windowRequests: bar.windowRequests
    }

    leading: Item {
        width: parent ? parent.width : 0
        implicitWidth: Math.max(title.implicitWidth, position.implicitWidth)
        implicitHeight: lines.implicitHeight

        Column {
            id: lines
            width: parent.width
            spacing: 1
            Text {
                id: title
                objectName: "editTitle"
                width: parent.width
                text: barState.title
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Text {
                id: position
                objectName: "editPosition"
                width: parent.width
                text: barState.positionLine
                color: Theme.secondary
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }

    ProgressIndicators {
        anchors.verticalCenter: parent.verticalCenter
        activity: bar.activity
        importer: bar.importer
        trashBin: bar.trashBin
    }
    SessionPill {
        objectName: "editSessionPill"
        anchors.verticalCenter: parent.verticalCenter
        catalog: bar.catalog
        browsing: bar.browsing
        cameraUse: bar.cameraUse
        projects: bar.projects
        uploads: bar.uploads
    }
    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "autoToneButton"
            systemImage: "wand.and.rays"
            help: QT_TRANSLATE_NOOP("Velmora", "Tự động sáng & màu — bấm lần nữa để tắt")
            active: barState.autoToneOn
            enabled: barState.hasCurrent
            opacity: enabled ? 1 : 0.4
            onClicked: barState.toggleAutoTone()
        }
    }
    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "undoButton"
            systemImage: "arrow.uturn.backward"
            help: qsTr("Hoàn tác (%1)").arg(KeyNames.shortcut("Ctrl+Z"))
            enabled: barState.canUndo
            opacity: enabled ? 1 : 0.4
            onClicked: barState.undo()
        }
        IconButton {
            objectName: "redoButton"
            systemImage: "arrow.uturn.forward"
            help: qsTr("Làm lại (%1)").arg(KeyNames.shortcut("Ctrl+Shift+Z"))
            enabled: barState.canRedo
            opacity: enabled ? 1 : 0.4
            onClicked: barState.redo()
        }
    }
    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "copyButton"
            systemImage: "doc.on.doc"
            help: qsTr("Sao chép chỉnh sửa… (%1) — chọn sao chép phần nào").arg(KeyNames.shortcut("Ctrl+C"))
            onClicked: barState.openCopy()
        }
        IconButton {
            objectName: "pasteButton"
            systemImage: "doc.on.clipboard"
            help: qsTr("Dán chỉnh sửa đã sao chép vào ảnh đang chọn (%1)").arg(KeyNames.shortcut("Ctrl+V"))
            enabled: barState.canPaste
            opacity: enabled ? 1 : 0.4
            onClicked: barState.paste()
        }
        IconButton {
            objectName: "syncButton"
            systemImage: "arrow.triangle.2.circlepath"
            help: QT_TRANSLATE_NOOP("Velmora", "Đồng bộ chỉnh sửa sang ảnh khác… (tích chọn ảnh)")
            enabled: barState.hasCurrent
            opacity: enabled ? 1 : 0.4
            onClicked: barState.openSync()
        }
    }
    ShortcutsButton {
        anchors.verticalCenter: parent.verticalCenter
    }
    BarPillButton {
        objectName: "editExportButton"
        anchors.verticalCenter: parent.verticalCenter
        prominent: true
        symbol: "square.and.arrow.up"
        title: qsTr("Xuất ảnh")
        iconOnly: bar.compact
        help: qsTr("Xuất ảnh (%1)").arg(KeyNames.shortcut("Ctrl+E"))
        onClicked: bar.notifications.post("velmora.showExport")
    }
}
