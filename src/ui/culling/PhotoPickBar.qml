pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling

// The action bar of pick mode across the bottom of the grid.
Rectangle {
    id: bar
    objectName: "pickBar"
    required property SelectionState selectionState
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property Projects projects
    required property TrashBin trashBin
    // Receives "velmora.showExport"; the main window opens the export sheet on it.
    property WindowNotifications notifications: null
    readonly property alias pickState: pickState

    color: Theme.panel
    implicitHeight: row.implicitHeight + 16

    PickBarState {
        id: pickState
        selectionState: bar.selectionState
        browsing: bar.browsing
        catalog: bar.catalog
        projects: bar.projects
        trashBin: bar.trashBin
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.stroke
    }

    RowLayout {
        id: row
        x: 12
        y: 8
        width: bar.width - 24
        spacing: 8

        Text {
            objectName: "pickCount"
            text: qsTr("%n ảnh", "", pickState.selectedCount)
            color: Theme.text
            font.family: Theme.monoFontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        PillButton {
            objectName: "pickToggle"
            readonly property bool clears: pickState.allSelected
            text: clears ? qsTr("Bỏ chọn") : qsTr("Chọn tất cả")
            onClicked: pickState.toggleAll(clears)
        }
        PillButton {
            objectName: "pickExport"
            symbol: "square.and.arrow.up"
            enabled: pickState.selectedCount > 0
            Accessible.name: qsTr("Xuất ảnh")
            onClicked: if (bar.notifications) bar.notifications.post("velmora.showExport")
        }
        AppMenuButton {
            id: deleteMenu
            objectName: "pickDelete"
            enabled: pickState.selectedCount > 0
            title: qsTr("%n ảnh", "", pickState.selectedCount)
            sections: () => MenuSections.entries(pickState.deleteMenu(), a => pickState.runMenu(a))
            label: Component {
                PillButton {
                    destructive: true
                    symbol: "trash"
                    text: qsTr("Xóa")
                    enabled: deleteMenu.enabled
                }
            }
        }
    }
}
