import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The zoom tool's panel: the selected circle's strength, the circles' count, adding and removal.
InspectorSection {
    id: panel
    objectName: "zoomControls"
    required property SelectionState selectionState
    required property EditOperations editOperations
    required property Editing editing
    title: QT_TRANSLATE_NOOP("Velmora", "Thu phóng")
    systemImage: "plus.magnifyingglass"

    BodyAreaControlsState {
        id: bodyAreas
        objectName: "zoomState"
        selectionState: panel.selectionState
        editOperations: panel.editOperations
        editing: panel.editing
        zoom: true
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        Hint { key: QT_TRANSLATE_NOOP("Velmora", "Vòng tròn đã đặt sẵn: bấm chỗ khác trên ảnh để dời nó tới đó, kéo nút để đổi cỡ, rồi kéo thanh trượt: sang phải phóng to, sang trái thu nhỏ.") }
        ProSlider {
            objectName: "zoomAmount"
            visible: bodyAreas.hasSelection
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Mức")
            from: -100; to: 100; defaultValue: 0
            format: function(v) { return (v >= 0 ? "+" : "") + v.toFixed(0) }
            value: bodyAreas.amount
            onEdited: (v) => bodyAreas.setAmount(v)
        }
        AreaButtons { areas: bodyAreas }
    }
}
