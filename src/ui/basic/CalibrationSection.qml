pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// Camera colour calibration: a shadow tint, then hue and saturation of the three primaries.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering

    title: QT_TRANSLATE_NOOP("Velmora", "Hiệu chuẩn màu")
    systemImage: "dial.medium"
    expanded: false
    resetName: "calibration"

    BoundSlider {
        objectName: "shadowTint"
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.shadowTint"
        title: QT_TRANSLATE_NOOP("Velmora", "Sắc thái vùng tối")
        track: [Qt.rgba(0.3, 0.85, 0.3, 1), Qt.rgba(1, 1, 1, 0.6), Qt.rgba(0.95, 0.3, 0.85, 1)]
    }
    Repeater {
        model: [
            { caption: QT_TRANSLATE_NOOP("Velmora", "Đỏ gốc"), field: "red",
              track: [Qt.rgba(1, 0, 0.45, 1), Qt.rgba(1, 0.23, 0.19, 1), Qt.rgba(1, 0.5, 0, 1)] },
            { caption: QT_TRANSLATE_NOOP("Velmora", "Lục gốc"), field: "green",
              track: [Qt.rgba(0.7, 1, 0, 1), Qt.rgba(0.2, 0.78, 0.35, 1), Qt.rgba(0, 1, 0.6, 1)] },
            { caption: QT_TRANSLATE_NOOP("Velmora", "Lam gốc"), field: "blue",
              track: [Qt.rgba(0, 0.7, 1, 1), Qt.rgba(0, 0.48, 1, 1), Qt.rgba(0.6, 0, 1, 1)] }
        ]
        delegate: Column {
            id: primary
            required property var modelData
            width: parent ? parent.width : 0
            spacing: 8
            Text {
                topPadding: 2
                text: qsTranslate("Velmora", primary.modelData.caption)
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            BoundSlider {
                objectName: primary.modelData.field + "Hue"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                path: "basic.extra." + primary.modelData.field + "Hue"
                title: QT_TRANSLATE_NOOP("Velmora", "Sắc độ")
                track: primary.modelData.track
            }
            BoundSlider {
                objectName: primary.modelData.field + "Sat"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                path: "basic.extra." + primary.modelData.field + "Sat"
                title: QT_TRANSLATE_NOOP("Velmora", "Bão hòa")
            }
        }
    }
}
