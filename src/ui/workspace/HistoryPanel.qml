pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The edit history of the current photo: a row per state with the present one marked, a click
// goes back or forward to it; then the reset to the original and the photo's snapshots.
Column {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property PhotoSnapshots snapshots

    spacing: 2
    bottomPadding: 10

    EditHistoryState {
        id: history
        selectionState: panel.selectionState
        editing: panel.editing
    }

    Text {
        objectName: "historyNoPhoto"
        visible: !history.hasCurrent
        text: qsTr("Chọn một ảnh")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    Repeater {
        model: history.rows
        delegate: AbstractButton {
            id: row
            required property int index
            required property string label
            required property int place
            objectName: "historyRow" + index
            width: panel.width
            implicitHeight: contentItem.implicitHeight + 12
            background: Rectangle {
                radius: 6
                color: row.place === 0 ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                                                 : "transparent"
            }
            contentItem: HistoryLine {
                label: row.label
                place: row.place
            }
            onClicked: history.activate(index)
        }
    }

    Text {
        objectName: "historyEmptyNote"
        visible: history.hasCurrent && history.rows.count === 1
        width: panel.width
        padding: 8
        wrapMode: Text.WordWrap
        text: qsTr("Chưa có chỉnh sửa nào trên ảnh này trong lần mở này.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }

    Item {
        visible: history.hasCurrent
        width: panel.width
        height: 13
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.stroke
        }
    }

    PillButton {
        objectName: "resetToOriginal"
        visible: history.hasCurrent
        text: qsTr("Đặt lại về ảnh gốc")
        onClicked: history.resetToOriginal()
    }

    SnapshotsSection {
        visible: history.hasCurrent
        width: panel.width
        selectionState: panel.selectionState
        snapshots: panel.snapshots
        editing: panel.editing
    }
}
