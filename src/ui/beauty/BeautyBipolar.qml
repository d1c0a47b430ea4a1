import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// A two-sided slider (stored −1…1, shown −100…100, reset to 0) on one field of the current
// photo's portrait settings.
BipolarSlider {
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
