pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Looks

// The effects module: post-crop vignette, glow and halation, film grain and the light effects.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering

    title: QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng")
    systemImage: "sparkles"
    resetName: "effects"

    component Slider: BoundSlider {
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
    }

    SettingsBinding { id: vignette; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.vignette" }
    SettingsBinding { id: grain; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra.grain" }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        // Without a photo the bindings read a new document, whose vignette and grain are 0.
        readonly property bool vignetteShown: Math.abs(vignette.value ?? 0) > 0.5
        readonly property bool grainShown: (grain.value ?? 0) > 0.5

        Slider { objectName: "effectVignette"; path: "basic.vignette"; title: QT_TRANSLATE_NOOP("Velmora", "Tối góc") }
        Slider {
            objectName: "vignetteMidpoint"; visible: parent.vignetteShown
            path: "basic.extra.vignetteMidpoint"; title: QT_TRANSLATE_NOOP("Velmora", "Điểm giữa")
        }
        Slider {
            objectName: "vignetteRoundness"; visible: parent.vignetteShown
            path: "basic.extra.vignetteRoundness"; title: QT_TRANSLATE_NOOP("Velmora", "Độ tròn")
        }
        Slider {
            objectName: "vignetteFeather"; visible: parent.vignetteShown
            path: "basic.extra.vignetteFeather"; title: QT_TRANSLATE_NOOP("Velmora", "Độ mềm")
        }
        Slider {
            objectName: "vignetteHighlights"; visible: parent.vignetteShown
            path: "basic.extra.vignetteHighlights"; title: QT_TRANSLATE_NOOP("Velmora", "Giữ vùng sáng")
        }
        Slider { objectName: "effectGlow"; path: "basic.extra.glow"; title: QT_TRANSLATE_NOOP("Velmora", "Toả sáng (glow)") }
        Slider { objectName: "effectHalation"; path: "basic.extra.halation"; title: QT_TRANSLATE_NOOP("Velmora", "Halation (viền đỏ phim)") }
        Slider { objectName: "effectGrain"; path: "basic.extra.grain"; title: QT_TRANSLATE_NOOP("Velmora", "Hạt film (grain)") }
        Slider {
            objectName: "grainSize"; visible: parent.grainShown
            path: "basic.extra.grainSize"; title: QT_TRANSLATE_NOOP("Velmora", "Cỡ hạt")
        }
        Slider {
            objectName: "grainRoughness"; visible: parent.grainShown
            path: "basic.extra.grainRoughness"; title: QT_TRANSLATE_NOOP("Velmora", "Độ thô")
        }
        LightEffectControls { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }
    }
}
