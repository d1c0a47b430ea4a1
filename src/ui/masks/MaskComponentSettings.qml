pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Masks

// The settings of one mask component: a hint, the controls of its kind and the invert box. The
// brush settings belong to the edit tools and operations and go into strokes drawn from now on. `phone` switches to
// the larger phone type.
Column {
    id: settings
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    property string componentID
    property string kind
    property bool phone: false
    spacing: 8

    MaskComponentState {
        id: comp
        objectName: "componentState"
        selectionState: settings.selectionState
        editTools: settings.editTools
        editOperations: settings.editOperations
        componentID: settings.componentID
        kind: settings.kind
    }

    readonly property bool aiKind: kind !== "brush" && kind !== "linear" && kind !== "radial" && kind !== "color"
                                   && kind !== "luminance"
    readonly property int boxFont: phone ? 15 : 12
    readonly property int countFont: phone ? 15 : 12

    component Note: Hint {
        color: settings.phone ? Theme.secondary : (warning ? Theme.warning : Theme.secondary)
        font.pixelSize: settings.phone ? 13 : 10
    }
    component Count: Text {
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: settings.countFont
    }
    component Fraction: StrengthSlider {
        property string field
        width: parent ? parent.width : 0
        value: comp.values[field] ?? defaultValue
        onEdited: (v) => comp.setValue(field, v)
    }

    // Brush.
    Note { visible: settings.kind === "brush"; key: QT_TRANSLATE_NOOP("Velmora", "Tô lên ảnh để thêm vùng. “Tự dò viền” chỉ tô vào màu giống chỗ tâm cọ đi qua, dừng ở mép tóc, áo, trời.") }
    SegmentedPills {
        objectName: "brushMode"
        visible: settings.kind === "brush"
        width: parent.width
        fill: true
        selection: comp.brushErase
        options: [{value: false, title: qsTr("Tô"), icon: "paintbrush.pointed"},
                  {value: true, title: qsTr("Xoá"), icon: "eraser"}]
        onPicked: (value) => comp.brushErase = value
    }
    ProSlider {
        objectName: "brushSize"
        visible: settings.kind === "brush"
        width: parent.width
        title: QT_TRANSLATE_NOOP("Velmora", "Cỡ cọ")
        from: 4; to: 300; step: 1; defaultValue: 40
        value: comp.brushSize
        format: (v) => comp.brushText(v)
        onEdited: (v) => comp.brushSize = v
    }
    ProSlider {
        objectName: "brushFeather"
        visible: settings.kind === "brush"
        width: parent.width
        title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm viền")
        from: 0; to: 100; step: 1; defaultValue: 50
        value: comp.brushFeather
        format: (v) => comp.brushText(v)
        onEdited: (v) => comp.brushFeather = v
    }
    ProSlider {
        objectName: "brushFlow"
        visible: settings.kind === "brush"
        width: parent.width
        title: QT_TRANSLATE_NOOP("Velmora", "Lưu lượng")
        from: 5; to: 100; step: 1; defaultValue: 100
        value: comp.brushFlow
        format: (v) => comp.brushText(v)
        onEdited: (v) => comp.brushFlow = v
    }
    CheckBox {
        objectName: "brushAuto"
        visible: settings.kind === "brush"
        text: qsTr("Tự dò viền (Auto Mask)")
        font.family: Theme.fontFamily
        font.pixelSize: settings.boxFont
        checked: comp.brushAuto
        onToggled: comp.brushAuto = checked
    }
    Row {
        visible: settings.kind === "brush"
        width: parent.width
        spacing: 6
        Count {
            objectName: "strokeCount"
            width: parent.width - undoStroke.width - clearStrokes.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("%n nét", "", comp.strokeCount)
        }
        PillButton {
            id: undoStroke
            objectName: "removeLastStroke"
            text: qsTr("Bỏ nét cuối")
            enabled: comp.strokeCount > 0
            onClicked: comp.removeLastStroke()
        }
        PillButton {
            id: clearStrokes
            objectName: "clearStrokes"
            text: qsTr("Xoá hết")
            enabled: comp.strokeCount > 0
            onClicked: comp.clearStrokes()
        }
    }

    // Linear gradient.
    Note { visible: settings.kind === "linear"; key: QT_TRANSLATE_NOOP("Velmora", "Kéo trên ảnh để vẽ chuyển sắc mới. Chấm đặc: chỗ đủ hiệu ứng; chấm rỗng: chỗ hết hiệu ứng; kéo chấm giữa để dời cả dải.") }
    Item {
        visible: settings.kind === "linear"
        width: parent.width
        height: swapEnds.height
        PillButton {
            id: swapEnds
            objectName: "swapEnds"
            anchors.right: parent.right
            symbol: "arrow.up.arrow.down"
            text: qsTr("Đảo hướng")
            onClicked: comp.swapEnds()
        }
    }

    // Radial gradient.
    Note { visible: settings.kind === "radial"; key: QT_TRANSLATE_NOOP("Velmora", "Kéo trên ảnh để vẽ vòng mới. Kéo chấm giữa để dời, chấm ở mép để đổi cỡ.") }
    Fraction { objectName: "radialFeather"; visible: settings.kind === "radial"; field: "feather"; defaultValue: 0.5; title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm viền") }
    Fraction { objectName: "radialWidth"; visible: settings.kind === "radial"; field: "radiusX"; defaultValue: 0.3; title: QT_TRANSLATE_NOOP("Velmora", "Bề rộng") }
    Fraction { objectName: "radialHeight"; visible: settings.kind === "radial"; field: "radiusY"; defaultValue: 0.35; title: QT_TRANSLATE_NOOP("Velmora", "Chiều cao") }

    // Colour range.
    Note {
        visible: settings.kind === "color"
        key: settings.phone ? QT_TRANSLATE_NOOP("Velmora", "Chạm vào ảnh để chọn màu.")
                            : qsTr("Bấm vào ảnh để chọn màu. Giữ %1 khi bấm để thêm màu (tối đa 5).").arg(KeyNames.key("Shift"))
    }
    Fraction { objectName: "colorRange"; visible: settings.kind === "color"; field: "range"; defaultValue: 0.5; title: QT_TRANSLATE_NOOP("Velmora", "Phạm vi màu") }
    Row {
        visible: settings.kind === "color"
        width: parent.width
        spacing: 6
        Count {
            objectName: "sampleCount"
            width: parent.width - clearSamples.width - 6
            anchors.verticalCenter: parent.verticalCenter
            text: comp.sampleCount > 0 ? qsTr("%n màu", "", comp.sampleCount) : qsTr("Chưa chọn màu")
        }
        PillButton {
            id: clearSamples
            objectName: "clearSamples"
            text: qsTr("Bỏ màu đã chọn")
            enabled: comp.sampleCount > 0
            onClicked: comp.clearSamples()
        }
    }

    // Luminance range.
    Note { visible: settings.kind === "luminance"; key: QT_TRANSLATE_NOOP("Velmora", "Chọn vùng theo độ sáng: 0 = đen, 100 = trắng.") }
    Item {
        objectName: "luminanceBar"
        visible: settings.kind === "luminance"
        width: parent.width
        height: 8
        Rectangle {
            anchors.fill: parent
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "black" }
                GradientStop { position: 1; color: "white" }
            }
        }
        Rectangle {
            objectName: "luminanceMarker"
            readonly property real low: comp.lumLow
            readonly property real high: comp.lumHigh
            x: parent.width * low
            width: Math.max(4, parent.width * (high - low))
            height: parent.height
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
        }
    }
    Fraction { objectName: "lumLow"; visible: settings.kind === "luminance"; field: "lumLow"; defaultValue: 0.6; title: QT_TRANSLATE_NOOP("Velmora", "Từ") }
    Fraction { objectName: "lumHigh"; visible: settings.kind === "luminance"; field: "lumHigh"; defaultValue: 1.0; title: QT_TRANSLATE_NOOP("Velmora", "Đến") }
    Fraction { objectName: "lumFeather"; visible: settings.kind === "luminance"; field: "lumFeather"; defaultValue: 0.15; title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm") }

    // Regions found by the analysis.
    Text {
        objectName: "availability"
        visible: settings.aiKind
        width: parent.width
        wrapMode: Text.WordWrap
        text: comp.available ? qsTr("AI tự tìm vùng này trên ảnh.") : qsTr("AI không tìm thấy vùng này trong ảnh.")
        color: comp.available ? Theme.secondary : Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: settings.phone ? 13 : 11
    }
    Note { objectName: "skyHint"; visible: settings.kind === "sky"; key: QT_TRANSLATE_NOOP("Velmora", "Bầu trời được dò theo màu (trời xanh, trời mây). Có thể dùng Bớt › Cọ để sửa chỗ sai.") }

    CheckBox {
        objectName: "componentInvert"
        text: qsTr("Đảo thành phần này")
        font.family: Theme.fontFamily
        font.pixelSize: settings.boxFont
        checked: comp.invert
        onToggled: comp.setValue("invert", checked)
    }
}
