import QtQuick
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// Lens corrections: distortion, colour fringes and lens vignetting with its midpoint.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property ColorPanelState colour

    title: QT_TRANSLATE_NOOP("Velmora", "Hiệu chỉnh ống kính")
    systemImage: "camera.aperture"
    expanded: false
    resetName: "lens"

    SettingsBinding { id: lensVignette; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra.lensVignette" }

    BoundSlider {
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.distortion"
        title: QT_TRANSLATE_NOOP("Velmora", "Méo hình (gối ↔ thùng)")
    }
    BoundSlider {
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.defringe"
        title: QT_TRANSLATE_NOOP("Velmora", "Xoá viền màu tím / xanh")
    }
    BoundSlider {
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.lensVignette"
        title: QT_TRANSLATE_NOOP("Velmora", "Bù tối góc ống kính")
    }
    BoundSlider {
        objectName: "lensMidpoint"
        // Without a photo the binding reads a new document, whose vignette is 0.
        visible: Math.abs(lensVignette.value ?? 0) > 0.5
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.lensVignetteMidpoint"
        title: QT_TRANSLATE_NOOP("Velmora", "Điểm giữa")
    }
    Text {
        objectName: "rawLensNote"
        visible: section.colour.isRaw
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        text: qsTr("Ảnh RAW: hệ thống đã tự sửa méo và tối góc theo dữ liệu ống kính trong file (nếu máy ảnh có ghi).")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
}
