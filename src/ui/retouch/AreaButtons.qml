import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The count and buttons of the slim and zoom panels.
CountRow {
    id: row
    required property BodyAreaControlsState areas
    objectName: "areaCount"
    count: areas.count
    label: qsTr("%n vùng", "", areas.count)
    PillButton {
        objectName: "areaAdd"
        text: qsTr("Thêm vùng")
        onClicked: row.areas.add()
    }
    PillButton {
        objectName: "areaRemove"
        text: qsTr("Xoá vùng")
        enabled: row.areas.anySelected && row.areas.count > 0
        onClicked: row.areas.removeSelected()
    }
    PillButton {
        objectName: "areaRemoveAll"
        text: qsTr("Xoá hết")
        enabled: row.areas.count > 0
        onClicked: row.areas.removeAll()
    }
}
