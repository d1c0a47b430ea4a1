import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The count line of a retouch or body tool: "n vết", "n nét" or "n vùng" and the tool's buttons.
RowLayout {
    id: row
    property int count: 0
    property string label          // the whole count, translated by the caller with its plural form
    default property alias buttons: trailing.data
    width: parent ? parent.width : implicitWidth
    spacing: 6
    Text {
        objectName: "countText"
        text: row.label
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pointSize: 11.5 * 0.75
    }
    Item { Layout.fillWidth: true }
    Row {
        id: trailing
        spacing: 6
    }
}
