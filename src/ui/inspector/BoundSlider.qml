import QtQuick
import Velmora.Kit
import Velmora.Inspector

// A slider on one number of the current photo's edit, named by its path ("basic.exposure"), on
// the scale the edit ranges give that number.
ProSlider {
    id: slider
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    property string path

    width: parent ? parent.width : 0
    from: binding.from
    to: binding.to
    step: binding.step
    defaultValue: binding.defaultValue
    value: binding.value ?? defaultValue
    onEdited: (v) => binding.value = v
    onDragStarted: binding.beginDrag()
    onDragEnded: binding.endDrag()

    SettingsBinding {
        id: binding
        selectionState: slider.selectionState
        editing: slider.editing
        rendering: slider.rendering
        path: slider.path
    }
}
