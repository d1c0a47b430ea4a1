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
    required property Navigation navigation
    required property SelectionState selectionState
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property Culling culling
    required property Editing editing
    required property EditOperations editOperations
    required property EditToolState editTools
    required property Rendering rendering
    required property PhotoSnapshots snapshots
    required property VirtualCopies virtualCopies
    required property PresetUse presetUse
    required property Importer importer
    required property Upkeep upkeep
    required property TrashBin trashBin
    required property Exports exports
    required property Uploads uploads
    required property Projects projects
    required property CameraUse cameraUse
    required property MainWindowRequests windowRequests
    required property ActivityState activity
    required property WindowNotifications notifications
    // The account of the editor's community sheets.
    property AuthManager auth: null
    property Component languageToggle
    property Component accountButton: null
    // The session panel beside the grid while the library shows it; it asks to close through a
    // `closeRequested` signal.
    property Component sessionPanel: null

    readonly property bool showsEditor: workspace.navigation.viewMode === Screens.Edit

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
            sourceComponent: workspace.showsEditor ? editBar : projectBar
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        ComponentLoader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: workspace.showsEditor ? editCentre : gridCentre
        }
    }

    Component {
        id: projectBar
        ProjectBar {
            navigation: workspace.navigation
            selectionState: workspace.selectionState
            browsing: workspace.browsing
            catalog: workspace.catalog
            editing: workspace.editing
            exports: workspace.exports
            cameraUse: workspace.cameraUse
            projects: workspace.projects
            uploads: workspace.uploads
            importer: workspace.importer
            trashBin: workspace.trashBin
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
            navigation: workspace.navigation
            selectionState: workspace.selectionState
            browsing: workspace.browsing
            catalog: workspace.catalog
            editing: workspace.editing
            presetUse: workspace.presetUse
            windowRequests: workspace.windowRequests
            cameraUse: workspace.cameraUse
            projects: workspace.projects
            uploads: workspace.uploads
            importer: workspace.importer
            trashBin: workspace.trashBin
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
                    browsing: workspace.browsing
                    catalog: workspace.catalog
                    cameraUse: workspace.cameraUse
                }
                GridPage {
                    objectName: "gridView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    catalog: workspace.catalog
                    browsing: workspace.browsing
                    selectionState: workspace.selectionState
                    navigation: workspace.navigation
                    culling: workspace.culling
                    importer: workspace.importer
                    upkeep: workspace.upkeep
                    uploads: workspace.uploads
                    exports: workspace.exports
                    projects: workspace.projects
                    trashBin: workspace.trashBin
                    windowRequests: workspace.windowRequests
                    presetUse: workspace.presetUse
                    editing: workspace.editing
                    editOperations: workspace.editOperations
                    virtualCopies: workspace.virtualCopies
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
                selectionState: workspace.selectionState
                catalog: workspace.catalog
                browsing: workspace.browsing
                culling: workspace.culling
                projects: workspace.projects
                navigation: workspace.navigation
                exports: workspace.exports
            }
            Rectangle {
                visible: workspace.cameraUse.showTether
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.stroke
            }
            ComponentLoader {
                id: sessionPanelHost
                objectName: "sessionPanel"
                active: workspace.cameraUse.showTether && workspace.sessionPanel !== null
                visible: active
                Layout.fillHeight: true
                Layout.preferredWidth: 320
                sourceComponent: workspace.sessionPanel
            }
            Connections {
                target: sessionPanelHost.item
                ignoreUnknownSignals: true
                function onCloseRequested() { workspace.cameraUse.showTether = false }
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
                selectionState: workspace.selectionState
                editing: workspace.editing
                editTools: workspace.editTools
                rendering: workspace.rendering
                navigation: workspace.navigation
                culling: workspace.culling
                snapshots: workspace.snapshots
                canvas: Component {
                    CanvasView {
                        selectionState: workspace.selectionState
                        navigation: workspace.navigation
                        browsing: workspace.browsing
                        cameraUse: workspace.cameraUse
                        editTools: workspace.editTools
                        rendering: workspace.rendering
                        editing: workspace.editing
                        editOperations: workspace.editOperations
                        importer: workspace.importer
                        maskOverlay: Component {
                            MaskCanvasOverlay {
                                objectName: "maskCanvasOverlay"
                                selectionState: workspace.selectionState
                                editTools: workspace.editTools
                                editOperations: workspace.editOperations
                                rendering: workspace.rendering
                            }
                        }
                    }
                }
                filmstrip: Component {
                    FilmstripView {
                        catalog: workspace.catalog
                        browsing: workspace.browsing
                        selectionState: workspace.selectionState
                        navigation: workspace.navigation
                        culling: workspace.culling
                        upkeep: workspace.upkeep
                        uploads: workspace.uploads
                        exports: workspace.exports
                        projects: workspace.projects
                        trashBin: workspace.trashBin
                        windowRequests: workspace.windowRequests
                        presetUse: workspace.presetUse
                        editing: workspace.editing
                        editOperations: workspace.editOperations
                        virtualCopies: workspace.virtualCopies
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
                importer: workspace.importer
                selectionState: workspace.selectionState
                editing: workspace.editing
                editTools: workspace.editTools
                editOperations: workspace.editOperations
                rendering: workspace.rendering
                navigation: workspace.navigation
                presetUse: workspace.presetUse
                windowRequests: workspace.windowRequests
                auth: workspace.auth
            }
        }
    }
}
