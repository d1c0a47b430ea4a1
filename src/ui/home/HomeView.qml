pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Browse
import Velmora.Home
import Velmora.Workspace
import Velmora.Community

// The home screen: the projects and albums of the open catalog, with search, sort, picking and
// the sheets that create, rename and restore them. HomeState holds the rules; this file draws.
Rectangle {
    id: home
    objectName: "homeView"

    // The library's parts the screen, its cards and its sheets show and change.
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Navigation navigation
    required property Projects projects
    required property CameraUse cameraUse
    required property TrashBin trashBin
    required property Questions questions
    required property Upkeep upkeep
    required property MainWindowRequests windowRequests
    required property Editing editing
    required property PresetUse presetUse
    required property SelectionState selectionState
    required property Rendering rendering
    // The account: the community strips and sheet list with its session.
    property AuthManager auth: null
    // Read by name: sessionOpen, deviceName, wifiConnected, liveViewSupported.
    property CameraStatus camera: null
    property ActivityState activity: null
    property WindowNotifications notifications: null
    property Component languageToggle: null
    property Component accountButton: null
    // The phone layout: no header, a row-shaped new-project card and a tethering row.
    property bool embedded: false
    property var sessionAction: null  // handed to the new-project sheet
    property var tetherAction: null   // the tethering row exists only with it
    // Tests give the launch arguments to read instead of the process's.
    property var launchArguments: null

    readonly property alias homeState: homeState
    // Sheets open once the screen is in a window.
    readonly property var hostWindow: Window.window
    readonly property bool cameraOpen: !!(camera && camera.sessionOpen === true)
    readonly property bool searching: homeState.search !== ""
    readonly property real padding: embedded ? 14 : 20
    readonly property real gridWidth: Math.max(0, scroll.width - 2 * padding)
    readonly property int columns: Math.max(1, Math.floor((gridWidth + 18) / (260 + 18)))
    readonly property real cellWidth: (gridWidth - 18 * (columns - 1)) / columns

    color: Theme.canvas
    // Qt 6.4's linter takes Qt.callLater for a property, not a method.
    onHostWindowChanged: Qt.callLater(syncSheets) // qmllint disable type

    HomeState {
        id: homeState
        objectName: "homeState"
        catalog: home.catalog
        browsing: home.browsing
        navigation: home.navigation
        projects: home.projects
        cameraUse: home.cameraUse
        trashBin: home.trashBin
        questions: home.questions
        upkeep: home.upkeep
        windowRequests: home.windowRequests
        editing: home.editing
    }

    Component.onCompleted: {
        if (launchArguments) homeState.launchArguments = launchArguments;
        homeState.shown();
        syncSheets();
    }

    Shortcut {
        sequence: "Ctrl+N"
        enabled: !home.embedded
        onActivated: homeState.newProject = true
    }

    function modifiers(mouse) {
        return {
            shift: (mouse.modifiers & Qt.ShiftModifier) !== 0 || KeyModifiers.shiftHeld(),
            command: (mouse.modifiers & Qt.ControlModifier) !== 0 || KeyModifiers.commandHeld()
        };
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HomeHeader {
            Layout.fillWidth: true
            visible: !home.embedded
            homeState: homeState
            camera: home.camera
            activity: home.activity
            notifications: home.notifications
            languageToggle: home.languageToggle
            accountButton: home.accountButton
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: !home.embedded
            color: Theme.stroke
        }

        Flickable {
            id: scroll
            objectName: "homeScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

            Column {
                id: column
                x: home.padding
                y: home.padding
                width: home.gridWidth
                spacing: home.embedded ? 14 : 18
                bottomPadding: 2 * home.padding

                HomeSearchField {
                    visible: home.embedded
                    width: parent.width
                    homeState: homeState
                    embedded: true
                }
                PromoBanner {
                    visible: !home.embedded && !home.searching
                    width: Math.min(parent.width, 720)
                    slot: "home"
                    onOpen: (target) => homeState.openTarget(target)
                }
                ProjectsHeading {
                    width: parent.width
                    homeState: homeState
                }

                Flow {
                    id: projectGrid
                    objectName: "projectGrid"
                    visible: homeState.projectIds.length > 0
                    width: parent.width
                    spacing: 18

                    NewProjectCard {
                        visible: !home.searching
                        width: home.embedded ? projectGrid.width : home.cellWidth
                        row: home.embedded
                        opacity: homeState.picking ? 0.35 : 1
                        enabled: !homeState.picking
                        onClicked: homeState.newProject = true
                    }
                    TetherRow {
                        visible: !home.searching && home.tetherAction !== null
                        width: home.embedded ? projectGrid.width : home.cellWidth
                        homeState: homeState
                        camera: home.camera
                        opacity: homeState.picking ? 0.35 : 1
                        enabled: !homeState.picking
                        // A function the caller hands in: QML has no typed function property.
                        onClicked: if (home.tetherAction) home.tetherAction() // qmllint disable type
                    }
                    Repeater {
                        objectName: "projectCards"
                        model: homeState.projectCards
                        delegate: ProjectCard {
                            width: home.cellWidth
                            active: activeProject && home.cameraOpen
                            onNimbraOpened: (gallery) => homeState.openNimbra(gallery)
                            // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
                            check: homeState.picking ? homeState.picked.includes(albumId) : null // qmllint disable type
                            picked: homeState.picked.includes(albumId) // qmllint disable type

                            MouseArea {
                                anchors.fill: parent
                                onClicked: (mouse) => {
                                    const held = home.modifiers(mouse);
                                    homeState.click(parent.albumId, held.shift, held.command);
                                }
                            }
                            AppContextMenu {
                                title: parent.name
                                sections: () => HomeMenu.entries(homeState.menu(parent.albumId),
                                                                 e => homeState.run(e.command, e.id, e.ids))
                            }
                        }
                    }
                    UnfiledCard {
                        visible: homeState.showUnfiled
                        width: home.cellWidth
                        catalog: home.catalog
                        browsing: home.browsing
                        navigation: home.navigation
                        projects: home.projects
                        questions: home.questions
                        trashBin: home.trashBin
                    }
                }

                Item {
                    objectName: "homeEmptyState"
                    visible: homeState.projectIds.length === 0
                    width: parent.width
                    height: emptyState.implicitHeight + 60
                    EmptyStateView {
                        id: emptyState
                        y: 60
                        width: parent.width
                        systemImage: home.searching ? "magnifyingglass" : "rectangle.stack.badge.plus"
                        title: home.searching ? qsTr("Không có dự án khớp “%1”").arg(homeState.search)
                                              : qsTr("Chưa có dự án nào")
                        message: home.searching ? "" : qsTr("Mỗi buổi chụp là một dự án: nhập ảnh hoặc chụp có dây vào dự án rồi chỉnh trong màn hình chỉnh sửa.")
                        PillButton {
                            objectName: home.searching ? "clearSearchButton" : "firstProjectButton"
                            prominent: !home.searching
                            symbol: home.searching ? "" : "plus"
                            text: home.searching ? qsTr("Bỏ tìm kiếm") : qsTr("Tạo dự án đầu tiên")
                            onClicked: {
                                if (home.searching) homeState.search = "";
                                else homeState.newProject = true;
                            }
                        }
                    }
                }

                Item {
                    visible: homeState.albumIds.length > 0
                    width: parent.width
                    height: albumHeading.implicitHeight + 8
                    Text {
                        id: albumHeading
                        y: 8
                        text: qsTr("Album")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
                Flow {
                    objectName: "albumGrid"
                    visible: homeState.albumIds.length > 0
                    width: parent.width
                    spacing: 18
                    Repeater {
                        objectName: "albumCards"
                        model: homeState.albumCards
                        delegate: ProjectCard {
                            width: home.cellWidth
                            // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
                            check: homeState.picking ? homeState.picked.includes(albumId) : null // qmllint disable type
                            picked: homeState.picked.includes(albumId) // qmllint disable type

                            MouseArea {
                                anchors.fill: parent
                                onClicked: (mouse) => {
                                    const held = home.modifiers(mouse);
                                    homeState.clickAlbum(parent.albumId, held.shift, held.command);
                                }
                            }
                            AppContextMenu {
                                title: parent.name
                                sections: () => HomeMenu.entries(homeState.albumMenu(parent.albumId),
                                                                 e => homeState.run(e.command, e.id, e.ids))
                            }
                        }
                    }
                }
                // The photographer's own work comes first; the community's below it.
                CommunityStrip {
                    visible: !home.embedded && !home.searching && home.auth !== null
                    width: parent.width
                    auth: home.auth
                    kind: CommunityStore.Preset
                    tileWidth: 150
                    onChoose: (start) => homeState.community = start
                }
                CommunityStrip {
                    visible: !home.embedded && !home.searching && home.auth !== null
                    width: parent.width
                    auth: home.auth
                    kind: CommunityStore.LUT
                    tileWidth: 150
                    onChoose: (start) => homeState.community = start
                }
            }
        }

        PickBar {
            Layout.fillWidth: true
            visible: homeState.pickBarShown
            homeState: homeState
        }
    }

    // The sheets open while their state is set; closing one resets it.
    function syncSheets() {
        if (!hostWindow) return;
        if (homeState.newProject && !newProjectSheet.visible) {
            newProjectSheet["onSession"] = home.sessionAction;
            newProjectSheet.open();
        }
        if (homeState.renamingId !== "" && !renameSheet.visible) {
            renameSheet.albumId = homeState.renamingId;
            renameSheet.albumName = homeState.renamingName;
            renameSheet.open();
        }
        if (homeState.showTrash && !trashSheet.visible) trashSheet.open();
    }

    Connections {
        target: homeState
        function onSheetsChanged() { home.syncSheets() }
    }

    NewProjectSheet {
        id: newProjectSheet
        projects: home.projects
        cameraUse: home.cameraUse
        onClosed: homeState.newProject = false
    }
    RenameProjectSheet {
        id: renameSheet
        projects: home.projects
        onClosed: homeState.endRenaming()
    }
    LibraryTrashSheet {
        id: trashSheet
        catalog: home.catalog
        trashBin: home.trashBin
        questions: home.questions
        onClosed: homeState.showTrash = false
    }
    CommunitySheetHost {
        presetUse: home.presetUse
        navigation: home.navigation
        selectionState: home.selectionState
        editing: home.editing
        rendering: home.rendering
        auth: home.auth
        start: homeState.community
        onDismissed: homeState.closeCommunity()
    }
}
