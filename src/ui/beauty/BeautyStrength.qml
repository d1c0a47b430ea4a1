import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// A strength slider (stored 0…1, shown 0…100) on one field of the current photo's portrait
// settings, named by its path ("beauty.skinSmooth").
StrengthSlider {
    id: slider
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    property string path

    width: parent ? parent.width : 0
    value: binding.value ?? 0
    onEdited: (v) => binding.value = v
    onDragStarted: binding.beginDrag()
    onDragEnded: binding.endDrag()

    SettingsBinding { id: binding; selectionState: slider.selectionState; editing: slider.editing; rendering: slider.rendering; path: slider.path }
}
