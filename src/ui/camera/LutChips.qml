pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Camera

// "Không" and one chip per LUT on offer; the engine's LUT is highlighted, none for an id no
// longer on offer.
Flickable {
    id: chips
    objectName: "lutChips"
    required property MonitorLUTChoices luts
    required property string selected  // empty: no LUT
    signal picked(string lutId)

    implicitHeight: 44
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MonitorChip {
            objectName: "lutNone"
            label: qsTr("Không")
            current: chips.selected === ""
            onPicked: chips.picked("")
        }
        Repeater {
            model: chips.luts
            delegate: MonitorChip {
                required property string lutId
                required property string name
                objectName: "lut_" + lutId
                label: name
                current: chips.selected === lutId
                onPicked: chips.picked(lutId)
            }
        }
    }
}
