import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The switch between the photo grid (G) and the editor (E) in the middle of the toolbar.
Rectangle {
    id: tabs
    required property Navigation navigation
    required property SelectionState selectionState

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6
    radius: 10
    color: Theme.panelRaised

    ProjectTabsState {
        id: tabsState
        navigation: tabs.navigation
        selectionState: tabs.selectionState
    }

    // A tab's symbol, title and key, centred.
    component TabFace: Item {
        id: face
        property string title
        property string symbol
        property string key
        property bool active
        implicitWidth: label.implicitWidth
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: face.symbol
                size: 12
                color: face.active ? Theme.text : Theme.secondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: face.title
                color: face.active ? Theme.text : Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            KeyCap {
                anchors.verticalCenter: parent.verticalCenter
                key: face.key
                opacity: face.active ? 1 : 0.7
            }
        }
    }

    component Tab: AbstractButton {
        id: tab
        property string title
        property string symbol
        property string key
        property bool active

        hoverEnabled: true
        implicitWidth: contentItem.implicitWidth + 24
        implicitHeight: 30
        opacity: enabled ? 1 : 0.4

        background: Rectangle {
            radius: 7
            color: tab.active ? Theme.accentSoft : tab.hovered ? Theme.hover : "transparent"
        }
        contentItem: TabFace {
            title: tab.title
            symbol: tab.symbol
            key: tab.key
            active: tab.active
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("%1 (phím %2)").arg(title).arg(key)
        ToolTip.delay: 700
    }

    Row {
        id: row
        x: 3
        y: 3
        spacing: 2
        Tab {
            objectName: "libraryTab"
            title: qsTr("Thư viện ảnh")
            symbol: "square.grid.2x2"
            key: "G"
            active: !tabsState.editing
            onClicked: tabsState.showGrid()
        }
        Tab {
            objectName: "editorTab"
            title: qsTr("Chỉnh sửa")
            symbol: "slider.horizontal.3"
            key: "E"
            active: tabsState.editing
            enabled: tabsState.canEdit
            onClicked: tabsState.showEditor()
        }
    }
}
