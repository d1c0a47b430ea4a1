import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Looks

// The sky section: a sky style and the strength of its replacement.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering

    title: QT_TRANSLATE_NOOP("Velmora", "Bầu trời")
    systemImage: "cloud.sun"
    resetName: "sky"

    CreativeState { id: creative; selectionState: section.selectionState; editing: section.editing }
    SettingsBinding { id: skyStyle; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "background.skyStyle" }
    SettingsBinding { id: sky; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "background.sky" }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        LookChips {
            objectName: "skyChips"
            titles: creative.skyStyles
            selection: Number(skyStyle.value ?? 0)
            onPicked: (value) => skyStyle.value = value
        }
        StrengthSlider {
            objectName: "skyStrength"
            visible: Number(skyStyle.value ?? 0) !== 0
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Mức thay trời")
            value: sky.value ?? 0.85
            defaultValue: 0.85
            onEdited: (v) => sky.value = v
            onDragStarted: sky.beginDrag()
            onDragEnded: sky.endDrag()
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Trời được tìm theo màu: trời trong và trời mây nhận tốt; trời lẫn sau lá cây có thể sót.")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
