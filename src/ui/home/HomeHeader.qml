pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Workspace
import Velmora.Home

// The desktop home screen's header: brand, search, the application-wide actions (icon-only when
// the row is narrow), the guide, the language and the account.
Rectangle {
    id: root
    objectName: "homeHeader"
    required property HomeState homeState
    property CameraStatus camera: null
    property ActivityState activity: null
    property WindowNotifications notifications: null
    property Component languageToggle: null
    property Component accountButton: null

    // The actions with full labels need this much beside the fixed parts of the row.
    readonly property real fixedWidth: 14 + 62 + 12 + brand.implicitWidth + 12 + 8 + 12 + 110 + 12 + 12 + 1 + 12
                                       + trailing.implicitWidth + 14
    readonly property bool compact: width - fixedWidth < fullActions.implicitWidth

    implicitHeight: 48
    color: Theme.panel

    component Actions: Row {
        id: actions
        property bool compact: false
        property HomeState homeState
        property CameraStatus camera
        property ActivityState activity
        spacing: compact ? 8 : 10

        ComponentLoader {
            anchors.verticalCenter: parent.verticalCenter
            active: actions.activity !== null
            sourceComponent: ActivityButton { activity: actions.activity }
        }
        CameraChip {
            objectName: actions.visible ? "cameraChip" : ""
            anchors.verticalCenter: parent.verticalCenter
            homeState: actions.homeState
            camera: actions.camera
        }
        NimbraButton {
            objectName: actions.visible ? "nimbraButton" : ""
            anchors.verticalCenter: parent.verticalCenter
            navigation: actions.homeState ? actions.homeState.navigation : null
        }
        PillButton {
            objectName: actions.visible ? "communityButton" : ""
            anchors.verticalCenter: parent.verticalCenter
            symbol: "person.3"
            text: actions.compact ? "" : qsTr("Cộng đồng")
            onClicked: actions.homeState.browseCommunity()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Kho preset cộng đồng: tìm, áp dụng và chia sẻ preset")
            ToolTip.delay: 700
        }
        PillButton {
            objectName: actions.visible ? "newProjectButton" : ""
            anchors.verticalCenter: parent.verticalCenter
            prominent: true
            symbol: "plus"
            text: actions.compact ? "" : qsTr("Dự án mới")
            onClicked: actions.homeState.newProject = true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Tạo dự án mới (%1)").arg(KeyNames.shortcut("Ctrl+N"))
            ToolTip.delay: 700
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        Item { Layout.preferredWidth: 62 }
        Row {
            id: brand
            spacing: 6
            VelmoraLogo {
                anchors.verticalCenter: parent.verticalCenter
                size: 18
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Velmora Photo"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Bold
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        HomeSearchField {
            homeState: root.homeState
            Layout.minimumWidth: 110
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
        }
        Actions {
            objectName: "homeActions"
            compact: root.compact
            homeState: root.homeState
            camera: root.camera
            activity: root.activity
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 20
            color: Theme.stroke
        }
        Row {
            id: trailing
            spacing: 6
            IconButton {
                objectName: "guideButton"
                anchors.verticalCenter: parent.verticalCenter
                systemImage: "questionmark.circle"
                help: QT_TRANSLATE_NOOP("Velmora", "Hướng dẫn bắt đầu")
                onClicked: if (root.notifications) root.notifications.post("velmora.showGuide")
            }
            ComponentLoader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.languageToggle
            }
            ComponentLoader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.accountButton
            }
        }
    }

    // Measures the actions with their full labels.
    Actions {
        id: fullActions
        visible: false
        homeState: root.homeState
        camera: root.camera
        activity: root.activity
    }
}
