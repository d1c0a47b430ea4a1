pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling
import Velmora.Workspace
import Velmora.Phone

// The phone layout's root: home for every screen but a project, the project's grid with its bar,
// or the edit screen. It hosts the session panel as a sheet; the guest QR sheet is the window's.
Rectangle {
    id: root
    objectName: "compactLayout"
    required property Library library
    property AuthManager auth: null
    // The window's home screen (in its embedded form) and session panel.
    property Component home: null
    property Component sessionPanel: null
    property var arguments: []
    signal exportRequested()

    readonly property bool inProject: library.navigation.screen === Screens.Project
    color: Theme.window

    PhoneRootState {
        id: rootState
        objectName: "phoneRoot"
        browsing: root.library.browsing
        catalog: root.library.catalog
        cameraUse: root.library.cameraUse
        selectionState: root.library.selectionState
        navigation: root.library.navigation
    }

    ComponentLoader {
        objectName: "phoneScreen"
        anchors.fill: parent
        sourceComponent: !root.inProject ? root.home
                       : root.library.navigation.viewMode === Screens.Edit ? editScreen : gridScreen
    }

    Component {
        id: editScreen
        CompactEditView {
            library: root.library
            selectionState: root.library.selectionState
            editing: root.library.editing
            editTools: root.library.editTools
            editOperations: root.library.editOperations
            presetUse: root.library.presetUse
            windowRequests: root.library.windowRequests
            rendering: root.library.rendering
            navigation: root.library.navigation
            browsing: root.library.browsing
            catalog: root.library.catalog
            cameraUse: root.library.cameraUse
            importer: root.library.importer
            auth: root.auth
            arguments: root.arguments
            onExportRequested: root.exportRequested()
        }
    }

    Component {
        id: gridScreen
        ColumnLayout {
            objectName: "phoneGrid"
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                color: Theme.panel
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    spacing: 0
                    IconButton {
                        objectName: "phoneHome"
                        systemImage: "house"
                        help: qsTr("Trang chính")
                        onClicked: root.library.navigation.goHome()
                    }
                    SegmentedPills {
                        objectName: "viewModeSwitch"
                        Layout.fillWidth: true
                        Layout.maximumWidth: 190
                        Layout.leftMargin: 4
                        Layout.rightMargin: 4
                        fill: true
                        selection: root.library.navigation.viewMode === Screens.Edit ? "edit" : "grid"
                        options: [{ value: "grid", title: qsTr("Thư viện") }, { value: "edit", title: qsTr("Chỉnh sửa") }]
                        onPicked: (value) => value === "edit" ? rootState.chooseEdit() : rootState.chooseGrid()
                    }
                    Item { Layout.fillWidth: true }
                    SessionPill {
                        visible: rootState.sessionPillShown
                        catalog: root.library.catalog
                        browsing: root.library.browsing
                        cameraUse: root.library.cameraUse
                        projects: root.library.projects
                        uploads: root.library.uploads
                        compact: true
                    }
                    Rectangle {
                        objectName: "multiSelectButton"
                        Layout.preferredHeight: 34
                        Layout.preferredWidth: selectText.implicitWidth + 28
                        Layout.leftMargin: 3
                        Layout.rightMargin: 3
                        radius: 17
                        color: rootState.multiSelect ? Theme.accent : Theme.panelRaised
                        Text {
                            id: selectText
                            objectName: "multiSelectLabel"
                            anchors.centerIn: parent
                            text: rootState.selectLabel
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: rootState.multiSelect ? "white" : Theme.text
                        }
                        TapHandler { onTapped: rootState.toggleMultiSelect() }
                    }
                    Rectangle {
                        objectName: "phoneExport"
                        readonly property bool usable: rootState.exportEnabled
                        Layout.preferredHeight: 34
                        Layout.preferredWidth: exportRow.implicitWidth + 28
                        Layout.leftMargin: 3
                        Layout.rightMargin: 3
                        radius: 17
                        color: Theme.text
                        opacity: usable ? 1 : 0.4
                        Row {
                            id: exportRow
                            anchors.centerIn: parent
                            spacing: 5
                            Symbol { symbol: "square.and.arrow.up"; size: 15; color: "black" }
                            Text {
                                text: qsTr("Xuất")
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: "black"
                            }
                        }
                        TapHandler { enabled: parent.usable; onTapped: root.exportRequested() }
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
            GridPage {
                objectName: "gridView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                catalog: root.library.catalog
                browsing: root.library.browsing
                selectionState: root.library.selectionState
                navigation: root.library.navigation
                culling: root.library.culling
                importer: root.library.importer
                upkeep: root.library.upkeep
                uploads: root.library.uploads
                exports: root.library.exports
                projects: root.library.projects
                trashBin: root.library.trashBin
                windowRequests: root.library.windowRequests
                presetUse: root.library.presetUse
                editing: root.library.editing
                editOperations: root.library.editOperations
                virtualCopies: root.library.virtualCopies
            }
        }
    }

    // The session panel as a sheet while the library asks for it; a swipe down closes it.
    Popup {
        id: tetherSheet
        objectName: "tetherSheet"
        parent: Overlay.overlay
        visible: root.library.cameraUse.showTether && root.sessionPanel !== null
        modal: true
        x: 0
        y: parent ? parent.height * 0.04 : 0
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.96 : 0
        padding: 0
        closePolicy: Popup.CloseOnEscape
        onClosed: root.library.cameraUse.showTether = false
        background: Rectangle { color: Theme.panel; radius: 14 }
        contentItem: ComponentLoader { active: tetherSheet.visible; sourceComponent: root.sessionPanel }
    }
}
