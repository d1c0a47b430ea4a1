import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The slim tool's panel: the selected band's strength, the bands' count, adding and removal.
InspectorSection {
    id: panel
    objectName: "slimControls"
    required property SelectionState selectionState
    required property EditOperations editOperations
    required property Editing editing
    title: QT_TRANSLATE_NOOP("Velmora", "Cơ thể")
    systemImage: "arrow.right.and.line.vertical.and.arrow.left"

    BodyAreaControlsState {
        id: bodyAreas
        objectName: "slimState"
        selectionState: panel.selectionState
        editOperations: panel.editOperations
        editing: panel.editing
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        Hint { key: QT_TRANSLATE_NOOP("Velmora", "Khung đã đặt sẵn quanh eo: bấm chỗ khác (tay, đùi…) để dời nó tới đó, kéo các nút ở cạnh để chỉnh rộng / dài, nút ở góc để xoay, rồi kéo thanh trượt.") }
        ProSlider {
            objectName: "slimAmount"
            visible: bodyAreas.hasSelection
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Mức thon")
            from: -100; to: 100; defaultValue: 0
            format: function(v) { return (v >= 0 ? "+" : "") + v.toFixed(0) }
            value: bodyAreas.amount
            onEdited: (v) => bodyAreas.setAmount(v)
        }
        Text {
            visible: bodyAreas.hasSelection
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Kéo sang phải: thon hơn. Sang trái: đầy đặn hơn.")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
        AreaButtons { areas: bodyAreas }
    }
}
