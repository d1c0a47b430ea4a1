import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The spot-heal panel: the brush, the spots' count and removal, the marks and skin-marks
// switches, then the selected spot's own controls.
Column {
    id: panel
    objectName: "retouchPanel"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    spacing: 10

    RetouchPanelState {
        id: heal
        objectName: "retouchPanelState"
        selectionState: panel.selectionState
        editTools: panel.editTools
        editOperations: panel.editOperations
        editing: panel.editing
    }

    InspectorSection {
        objectName: "healSection"
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Xoá vết thủ công")
        systemImage: "bandage"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Hint { key: QT_TRANSLATE_NOOP("Velmora", "Bấm vào mụn, nốt để xoá một chấm; kéo cọ dọc vết xước, sợi tóc, dây điện hoặc tô kín vật cần xoá. AI tự lấp lại từ vùng xung quanh. Vết vừa xoá được chọn: chỉnh cỡ, độ mềm hoặc phím Delete để bỏ.") }
            ProSlider {
                objectName: "healBrushSize"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Cỡ cọ")
                from: 4; to: 80; defaultValue: 20
                value: heal.brushSize
                onEdited: (v) => heal.setBrushSize(v)
            }
            ProSlider {
                objectName: "healBrushFeather"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm viền")
                from: 0; to: 100; defaultValue: 50
                value: heal.brushFeather
                onEdited: (v) => heal.setBrushFeather(v)
            }
            CountRow {
                objectName: "healCount"
                count: heal.count
                label: qsTr("%n vết", "", heal.count)
                PillButton {
                    objectName: "healRemoveLast"
                    text: qsTr("Bỏ vết cuối")
                    enabled: heal.count > 0
                    onClicked: heal.removeLast()
                }
                PillButton {
                    objectName: "healRemoveAll"
                    text: qsTr("Xoá hết")
                    enabled: heal.count > 0
                    onClicked: heal.removeAll()
                }
            }
            CheckBox {
                objectName: "healMarks"
                text: qsTr("Hiện vòng đánh dấu mọi vết")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                checked: heal.marks
                onToggled: heal.setMarks(checked)
            }
            CheckBox {
                objectName: "healVisualize"
                text: qsTr("Xem vết trên da (trắng trên nền đen)")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                checked: heal.visualize
                onToggled: heal.setVisualize(checked)
            }
            ProSlider {
                objectName: "healSensitivity"
                visible: heal.visualize
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Độ nhạy")
                from: 0; to: 100; defaultValue: 50
                value: heal.sensitivity
                onEdited: (v) => heal.setSensitivity(v)
            }
        }
    }

    InspectorSection {
        objectName: "selectedSpotSection"
        visible: heal.hasSelection
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Vết đang chọn")
        systemImage: "scope"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            PillButton {
                objectName: "spotRedoAI"
                visible: !heal.selectionIsAI
                text: qsTr("Xoá lại bằng AI")
                symbol: "wand.and.stars"
                onClicked: heal.redoWithAI()
            }
            ProSlider {
                objectName: "spotSize"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Cỡ")
                from: 4; to: 80; defaultValue: 20
                value: heal.spotSize
                onEdited: (v) => heal.setSpotSize(v)
            }
            ProSlider {
                objectName: "spotFeather"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm viền")
                from: 0; to: 100; defaultValue: 50
                value: heal.spotFeather
                onEdited: (v) => heal.setSpotFeather(v)
            }
            ProSlider {
                objectName: "spotOpacity"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Độ đậm")
                from: 0; to: 100; defaultValue: 100
                value: heal.spotOpacity
                onEdited: (v) => heal.setSpotOpacity(v)
            }
            Row {
                width: parent.width
                spacing: 6
                PillButton {
                    objectName: "spotFindSource"
                    visible: !heal.selectionIsAI
                    text: qsTr("Tìm lại chỗ lấy da")
                    symbol: "arrow.clockwise"
                    onClicked: heal.findSourceAgain()
                }
                Item { width: 1; height: 1 }
                PillButton {
                    objectName: "spotDelete"
                    text: qsTr("Xoá vết")
                    symbol: "trash"
                    destructive: true
                    onClicked: heal.deleteSelected()
                }
            }
        }
    }

    Hint { key: qsTr("Đang phóng to: giữ %1 rồi kéo để di chuyển ảnh.").arg(KeyNames.key("Alt")) }
}
