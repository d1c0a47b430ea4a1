import QtQuick
import QtQuick.Controls
import Velmora.Kit

// The label-less switch of a setting row. `switched` reports the position asked for; the owner's
// model decides what `checked` becomes.
Switch {
    id: control
    property bool on: false

    checked: on
    palette.highlight: Theme.accent
    onToggled: {
        const wanted = checked
        checked = Qt.binding(() => control.on)
        control.switched(wanted)
    }
    signal switched(bool wanted)
}
