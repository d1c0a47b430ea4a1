pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account
import Velmora.Camera
import Velmora.Community
import Velmora.Export
import Velmora.Home
import Velmora.Nimbra
import Velmora.Session
import Velmora.Workspace
import Velmora.Phone

// The phone home: five tabs (feed, community, projects, Nimbra, account) over a tab bar; the tab
// is kept by PhoneHomeState. The projects tab pushes the receive-shots page, the session wizard
// with the recent sessions under its first step.
Rectangle {
    id: home
    objectName: "compactHome"
    // The library's parts the tabs, the project list and the receive-shots page show and change.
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
    required property Uploads uploads
    required property Exports exports
    required property Importer importer
    property AuthManager auth: null
    property AccountState account: null
    property CameraStatus camera: null
    property ActivityState activity: null
    property WindowNotifications notifications: null
    property GoogleDrive google: null
    property CameraFinderFactory finders: null
    property var arguments: []
    property Component languageToggle: null
    readonly property PhoneHomeState tabs: homeTabs
    readonly property bool cameraOpen: !!(camera && camera.sessionOpen)

    color: Theme.window

    PhoneHomeState {
        id: homeTabs
        objectName: "phoneHomeState"
        navigation: home.navigation
        cameraUse: home.cameraUse
        arguments: home.arguments
    }
    PhoneSessionsState {
        id: homeSessions
        objectName: "phoneSessions"
        catalog: home.catalog
        browsing: home.browsing
        upkeep: home.upkeep
        editing: home.editing
        projects: home.projects
        navigation: home.navigation
        cameraUse: home.cameraUse
        importer: home.importer
    }
    Component.onCompleted: homeTabs.appear()

    // The tab bar's order; "tether" is no tab of its own.
    readonly property var tabOrder: [PhoneTabs.Home, PhoneTabs.Community, PhoneTabs.Projects, PhoneTabs.Cloud, PhoneTabs.Me]

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true

            // A tab's content is made when it is first chosen and kept while the home stands.
            component Page: ComponentLoader {
                required property int tab
                property bool visited: false
                readonly property bool current: homeTabs.tab === tab
                anchors.fill: parent
                visible: current
                active: current || visited
                onCurrentChanged: if (current) visited = true
                Component.onCompleted: if (current) visited = true
            }

            Page {
                objectName: "feedTab"
                tab: PhoneTabs.Home
                sourceComponent: PhoneFeed {
                    homeState: homeTabs
                    sessions: homeSessions
                    auth: home.auth
                    camera: home.camera
                }
            }
            Page {
                objectName: "communityTab"
                tab: PhoneTabs.Community
                sourceComponent: home.auth ? communityTab : null
            }
            Page {
                objectName: "projectsTab"
                tab: PhoneTabs.Projects
                sourceComponent: projectsTab
            }
            Page {
                objectName: "cloudTab"
                tab: PhoneTabs.Cloud
                sourceComponent: NimbraManager {
                    uploads: home.uploads
                    catalog: home.catalog
                    navigation: home.navigation
                    questions: home.questions
                    trashBin: home.trashBin
                    browsing: home.browsing
                    exports: home.exports
                    importer: home.importer
                    windowRequests: home.windowRequests
                    style: NimbraManagerState.Tab
                }
            }
            Page {
                objectName: "meTab"
                tab: PhoneTabs.Me
                sourceComponent: PhoneMe {
                    exports: home.exports
                    navigation: home.navigation
                    questions: home.questions
                    catalog: home.catalog
                    browsing: home.browsing
                    auth: home.auth
                    account: home.account
                    tabs: homeTabs
                    notifications: home.notifications
                    google: home.google
                    languageToggle: home.languageToggle
                }
            }
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
        Rectangle {
            objectName: "phoneTabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: Theme.panel
            Row {
                anchors.fill: parent
                Repeater {
                    model: ListModel {
                        ListElement { tab: PhoneTabs.Home; title: qsTr("Trang chủ"); symbol: "house" }
                        ListElement { tab: PhoneTabs.Community; title: qsTr("Cộng đồng"); symbol: "person.3" }
                        ListElement { tab: PhoneTabs.Projects; title: qsTr("Dự án"); symbol: "rectangle.stack" }
                        ListElement { tab: PhoneTabs.Cloud; title: qsTr("Nimbra"); symbol: "icloud" }
                        ListElement { tab: PhoneTabs.Me; title: qsTr("Tôi"); symbol: "person.crop.circle" }
                    }
                    delegate: Item {
                        id: tabButton
                        required property int tab
                        required property string title
                        required property string symbol
                        readonly property bool selected: homeTabs.tab === tabButton.tab
                        objectName: "phoneTabButton"
                        width: parent.width / 5
                        height: parent.height
                        Accessible.role: Accessible.PageTab
                        Accessible.name: tabButton.title
                        Column {
                            anchors.centerIn: parent
                            spacing: 3
                            Symbol {
                                anchors.horizontalCenter: parent.horizontalCenter
                                symbol: tabButton.symbol
                                size: 20
                                color: tabButton.selected ? Theme.accent : Theme.secondary
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: tabButton.title
                                color: tabButton.selected ? Theme.accent : Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Math.round(10.5)
                                font.weight: Font.Medium
                            }
                        }
                        Rectangle {
                            objectName: "nimbraTabBadge"
                            visible: tabButton.tab === PhoneTabs.Cloud && homeTabs.newPicks > 0
                            x: parent.width / 2 + 6
                            y: 5
                            width: Math.max(height, badgeText.implicitWidth + 8)
                            height: 17
                            radius: height / 2
                            color: Theme.danger
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: String(homeTabs.newPicks)
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                font.bold: true
                            }
                        }
                        TapHandler { onTapped: homeTabs.tab = tabButton.tab }
                    }
                }
            }
        }
    }

    Component {
        id: communityTab
        CommunitySheet {
            presetUse: home.presetUse
            navigation: home.navigation
            selectionState: home.selectionState
            editing: home.editing
            rendering: home.rendering
            auth: home.auth
            inTab: true
        }
    }

    Component {
        id: projectsTab
        Item {
            HomeView {
                anchors.fill: parent
                visible: !homeTabs.tetherOpen
                embedded: true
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
                presetUse: home.presetUse
                selectionState: home.selectionState
                rendering: home.rendering
                auth: home.auth
                camera: home.camera
                activity: home.activity
                notifications: home.notifications
                sessionAction: function(name) { homeTabs.tetherOpen = true }
                tetherAction: function() { homeTabs.tetherOpen = true }
            }
            // The receive-shots page, pushed over the project list.
            ColumnLayout {
                objectName: "tetherPage"
                anchors.fill: parent
                visible: homeTabs.tetherOpen
                spacing: 0
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    color: Theme.panel
                    IconButton {
                        objectName: "tetherPageBack"
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        systemImage: "chevron.left"
                        help: qsTr("Dự án")
                        onClicked: homeTabs.tetherOpen = false
                    }
                    Text {
                        objectName: "tetherPageTitle"
                        anchors.centerIn: parent
                        text: qsTr("Kết nối máy ảnh")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                    }
                }
                ComponentLoader {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: homeTabs.tetherOpen
                    sourceComponent: TetherWizard {
                        cameraUse: home.cameraUse
                        uploads: home.uploads
                        importer: home.importer
                        presetUse: home.presetUse
                        google: home.google
                        finders: home.finders
                        recent: homeSessions.hasSessions ? recentSessions : null
                    }
                }
            }
        }
    }

    Component {
        id: recentSessions
        Column {
            objectName: "recentSessions"
            spacing: 10
            Item {
                width: parent.width
                height: Math.max(44, recentTitle.implicitHeight) + 8
                Text {
                    id: recentTitle
                    x: 4
                    y: 8
                    text: qsTr("Phiên chụp gần đây")
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
                Item {
                    objectName: "recentSeeAll"
                    visible: homeSessions.hasMore
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    y: 8
                    width: Math.max(44, seeAllText.implicitWidth)
                    height: 44
                    Text {
                        id: seeAllText
                        anchors.centerIn: parent
                        text: qsTr("Tất cả")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    TapHandler { onTapped: homeTabs.tetherOpen = false }
                }
            }
            ListView {
                objectName: "recentSessionTiles"
                width: parent.width
                height: 124 + 6 + 60
                orientation: ListView.Horizontal
                spacing: 10
                leftMargin: 2
                rightMargin: 2
                model: homeSessions.recent
                delegate: SessionTile {
                    sessions: homeSessions
                    cameraOpen: home.cameraOpen
                }
            }
        }
    }

    CommunitySheetHost {
        presetUse: home.presetUse
        navigation: home.navigation
        selectionState: home.selectionState
        editing: home.editing
        rendering: home.rendering
        auth: home.auth
        start: homeTabs.community
        onDismissed: homeTabs.closeCommunity()
    }
}
