pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Masks
import Velmora.Workspace
import Velmora.Community
import Velmora.Culling
import Velmora.Canvas

// The project workspace: its toolbar, a divider and the centre, both switched by the library's
// view mode (grid: browse and cull; edit: one photo).
Rectangle {
    id: workspace
    objectName: "projectWorkspace"
    required property Library library
    required property ActivityState activity
    required property WindowNotifications notifications
    // The account of the editor's community sheets.
    property AuthManager auth: null
    property Component languageToggle
    property Component accountButton: null
    // The session panel beside the grid while the library shows it; it asks to close through a
    // `closeRequested` signal.
    property Component sessionPanel: null

    readonly property bool editing: library.navigation.viewMode === Screens.Edit

    color: Theme.window

    DefaultsFlag {
        id: showInfoFlag
        key: "projectShowInfo"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ComponentLoader {
            Layout.fillWidth: true
            sourceComponent: workspace.editing ? editBar : projectBar
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        ComponentLoader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: workspace.editing ? editCentre : gridCentre
        }
    }

    Component {
        id: projectBar
        ProjectBar {
            navigation: workspace.library.navigation
            selectionState: workspace.library.selectionState
            browsing: workspace.library.browsing
            catalog: workspace.library.catalog
            editing: workspace.library.editing
            exports: workspace.library.exports
            cameraUse: workspace.library.cameraUse
            projects: workspace.library.projects
            uploads: workspace.library.uploads
            activity: workspace.activity
            notifications: workspace.notifications
            showInfo: showInfoFlag
            languageToggle: workspace.languageToggle
            accountButton: workspace.accountButton
        }
    }

    Component {
        id: editBar
        EditBar {
            navigation: workspace.library.navigation
            selectionState: workspace.library.selectionState
            browsing: workspace.library.browsing
            catalog: workspace.library.catalog
            editing: workspace.library.editing
            presetUse: workspace.library.presetUse
            windowRequests: workspace.library.windowRequests
            cameraUse: workspace.library.cameraUse
            projects: workspace.library.projects
            uploads: workspace.library.uploads
            activity: workspace.activity
            notifications: workspace.notifications
        }
    }

    Component {
        id: gridCentre
        RowLayout {
            objectName: "gridCentre"
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 0
                spacing: 0
                PickPromo {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    browsing: workspace.library.browsing
                    catalog: workspace.library.catalog
                    cameraUse: workspace.library.cameraUse
                }
                GridPage {
                    objectName: "gridView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    catalog: workspace.library.catalog
                    browsing: workspace.library.browsing
                    selectionState: workspace.library.selectionState
                    navigation: workspace.library.navigation
                    culling: workspace.library.culling
                    importer: workspace.library.importer
                    upkeep: workspace.library.upkeep
                    uploads: workspace.library.uploads
                    exports: workspace.library.exports
                    projects: workspace.library.projects
                    trashBin: workspace.library.trashBin
                    windowRequests: workspace.library.windowRequests
                    presetUse: workspace.library.presetUse
                    editing: workspace.library.editing
                    editOperations: workspace.library.editOperations
                    virtualCopies: workspace.library.virtualCopies
                    notifications: workspace.notifications
                }
            }
            Rectangle {
                visible: showInfoFlag.value
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.stroke
            }
            InfoPanel {
                visible: showInfoFlag.value
                Layout.fillHeight: true
                Layout.preferredWidth: 300
                selectionState: workspace.library.selectionState
                catalog: workspace.library.catalog
                browsing: workspace.library.browsing
                culling: workspace.library.culling
                projects: workspace.library.projects
                navigation: workspace.library.navigation
                exports: workspace.library.exports
            }
            Rectangle {
                visible: workspace.library.cameraUse.showTether
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.stroke
            }
            ComponentLoader {
                id: sessionPanelHost
                objectName: "sessionPanel"
                active: workspace.library.cameraUse.showTether && workspace.sessionPanel !== null
                visible: active
                Layout.fillHeight: true
                Layout.preferredWidth: 320
                sourceComponent: workspace.sessionPanel
            }
            Connections {
                target: sessionPanelHost.item
                ignoreUnknownSignals: true
                function onCloseRequested() { workspace.library.cameraUse.showTether = false }
            }
        }
    }

    Component {
        id: editCentre
        RowLayout {
            objectName: "editCentre"
            spacing: 0
            EditWorkspaceCentre {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 0
                library: workspace.library
                canvas: Component {
                    CanvasView {
                        selectionState: workspace.library.selectionState
                        navigation: workspace.library.navigation
                        browsing: workspace.library.browsing
                        cameraUse: workspace.library.cameraUse
                        editTools: workspace.library.editTools
                        rendering: workspace.library.rendering
                        editing: workspace.library.editing
                        editOperations: workspace.library.editOperations
                        importer: workspace.library.importer
                        maskOverlay: Component {
                            MaskCanvasOverlay {
                                objectName: "maskCanvasOverlay"
                                selectionState: workspace.library.selectionState
                                editTools: workspace.library.editTools
                                editOperations: workspace.library.editOperations
                                rendering: workspace.library.rendering
                            }
                        }
                    }
                }
                filmstrip: Component {
                    FilmstripView {
                        catalog: workspace.library.catalog
                        browsing: workspace.library.browsing
                        selectionState: workspace.library.selectionState
                        navigation: workspace.library.navigation
                        culling: workspace.library.culling
                        upkeep: workspace.library.upkeep
                        uploads: workspace.library.uploads
                        exports: workspace.library.exports
                        projects: workspace.library.projects
                        trashBin: workspace.library.trashBin
                        windowRequests: workspace.library.windowRequests
                        presetUse: workspace.library.presetUse
                        editing: workspace.library.editing
                        editOperations: workspace.library.editOperations
                        virtualCopies: workspace.library.virtualCopies
                    }
                }
            }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.stroke
            }
            AdjustPanel {
                Layout.fillHeight: true
                Layout.preferredWidth: 396
                library: workspace.library
                auth: workspace.auth
            }
        }
    }
}
