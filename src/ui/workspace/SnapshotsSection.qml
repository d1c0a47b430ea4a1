pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The current photo's snapshots: save the present edit under a name, apply one with a click,
// overwrite or delete one from its context menu.
Column {
    id: section
    required property SelectionState selectionState
    required property PhotoSnapshots snapshots
    required property Editing editing

    spacing: 2

    SnapshotListState {
        id: snapshotList
        selectionState: section.selectionState
        snapshots: section.snapshots
        editing: section.editing
    }

    function save() {
        snapshotList.save(nameField.text)
        nameField.text = ""
    }

    Item {
        width: section.width
        height: 13
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.stroke
        }
    }
    Text {
        text: qsTr("Snapshot")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }
    Row {
        width: section.width
        spacing: 6
        TextField {
            id: nameField
            objectName: "snapshotName"
            width: parent.width - addButton.width - parent.spacing
            placeholderText: qsTr("Tên snapshot")
            font.family: Theme.fontFamily
            font.pixelSize: 12
            onAccepted: section.save()
        }
        PillButton {
            id: addButton
            objectName: "snapshotAdd"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "plus"
            onClicked: section.save()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Lưu trạng thái chỉnh sửa hiện tại")
            ToolTip.delay: 700
        }
    }
    Text {
        objectName: "snapshotHint"
        visible: snapshotList.rows.count === 0
        width: section.width
        wrapMode: Text.WordWrap
        text: qsTr("Lưu lại các phiên bản chỉnh sửa (ví dụ: màu ấm, đen trắng) để so sánh và quay lại.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    Repeater {
        model: snapshotList.rows
        delegate: AbstractButton {
            id: row
            required property int index
            required property string rowId
            required property string name
            required property bool inUse
            objectName: "snapshotRow" + index
            width: section.width
            implicitHeight: contentItem.implicitHeight + 12
            hoverEnabled: true
            background: Item {}
            contentItem: SnapshotLine {
                name: row.name
                inUse: row.inUse
            }
            onClicked: snapshotList.apply(row.rowId)
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Bấm để áp dụng lại snapshot này")
            ToolTip.delay: 700

            AppContextMenu {
                title: row.name
                sections: function() {
                    const id = row.rowId
                    return [
                        [MenuActions.entry({ title: qsTr("Lưu chỉnh sửa hiện tại vào snapshot này"),
                                             icon: "square.and.arrow.down",
                                             action: function() { snapshotList.overwrite(id) } })],
                        [MenuActions.entry({ title: qsTr("Xoá snapshot…"), icon: "trash", role: "destructive",
                                             action: function() { snapshotList.remove(id) } })]
                    ]
                }
            }
        }
    }
}
