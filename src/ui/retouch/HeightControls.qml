import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The height tool's panel: the stretch, the keep-face switch and the reset.
InspectorSection {
    id: panel
    objectName: "heightControls"
    required property SelectionState selectionState
    required property EditOperations editOperations
    required property Editing editing
    title: QT_TRANSLATE_NOOP("Velmora", "Chiều cao")
    systemImage: "arrow.up.and.down.text.horizontal"

    HeightControlsState {
        id: stretch
        objectName: "heightState"
        selectionState: panel.selectionState
        editOperations: panel.editOperations
        editing: panel.editing
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        Hint { key: QT_TRANSLATE_NOOP("Velmora", "Kéo hai vạch trên ảnh để chọn phạm vi kéo giãn (thường từ eo hoặc hông tới mắt cá), rồi kéo thanh trượt. Bật “Giữ khuôn mặt” để đầu và mặt không bị bẹp.") }
        ProSlider {
            objectName: "heightAmount"
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Kéo giãn")
            from: -100; to: 100; defaultValue: 0
            format: function(v) { return (v >= 0 ? "+" : "") + v.toFixed(0) }
            value: stretch.amount
            onEdited: (v) => stretch.setAmount(v)
        }
        CheckBox {
            objectName: "heightKeepFace"
            text: qsTr("Giữ khuôn mặt")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            checked: stretch.keepFace
            onToggled: stretch.setKeepFace(checked)
        }
        Row {
            anchors.right: parent.right
            PillButton {
                objectName: "heightReset"
                text: qsTr("Đặt lại")
                enabled: stretch.canReset
                onClicked: stretch.reset()
            }
        }
    }
}
