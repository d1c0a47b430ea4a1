pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Looks

// Flash, sun and shadow-pattern light effects: a style chip grid each, and its level while on.
Column {
    id: controls
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    width: parent ? parent.width : 0
    spacing: 8

    CreativeState { id: creative; selectionState: controls.selectionState; editing: controls.editing }

    Repeater {
        model: [
            { name: "flash", title: QT_TRANSLATE_NOOP("Velmora", "Đèn flash"), titles: creative.flashStyles },
            { name: "sun", title: QT_TRANSLATE_NOOP("Velmora", "Nắng"), titles: creative.sunStyles },
            { name: "shadow", title: QT_TRANSLATE_NOOP("Velmora", "Bóng đổ"), titles: creative.shadowStyles }
        ]
        delegate: Column {
            id: group
            required property var modelData
            width: controls.width
            spacing: 6
            SettingsBinding { id: style; selectionState: controls.selectionState; editing: controls.editing; rendering: controls.rendering; path: "basic.extra." + group.modelData.name + "Style" }
            Text {
                text: qsTranslate("Velmora", group.modelData.title)
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            LookChips {
                objectName: group.modelData.name + "Chips"
                titles: group.modelData.titles
                selection: Number(style.value ?? 0)
                onPicked: (value) => creative.pickLightEffect(group.modelData.name, value)
            }
            BoundSlider {
                objectName: group.modelData.name + "Level"
                visible: Number(style.value ?? 0) !== 0
                selectionState: controls.selectionState
                editing: controls.editing
                rendering: controls.rendering
                path: "basic.extra." + group.modelData.name
                title: QT_TRANSLATE_NOOP("Velmora", "Mức")
            }
        }
    }
}
