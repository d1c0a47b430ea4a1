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
        model: creative.lightEffects
        delegate: Column {
            id: group
            required property string effect
            required property string effectTitle
            required property RowsModel styles
            width: controls.width
            spacing: 6
            SettingsBinding { id: style; selectionState: controls.selectionState; editing: controls.editing; rendering: controls.rendering; path: "basic.extra." + group.effect + "Style" }
            Text {
                text: qsTranslate("Velmora", group.effectTitle)
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            LookChips {
                objectName: group.effect + "Chips"
                titles: group.styles
                selection: Number(style.value ?? 0)
                onPicked: (value) => creative.pickLightEffect(group.effect, value)
            }
            BoundSlider {
                objectName: group.effect + "Level"
                visible: Number(style.value ?? 0) !== 0
                selectionState: controls.selectionState
                editing: controls.editing
                rendering: controls.rendering
                path: "basic.extra." + group.effect
                title: QT_TRANSLATE_NOOP("Velmora", "Mức")
            }
        }
    }
}
