pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Community
import Velmora.Home
import Velmora.Phone

// The phone home's first tab: title, the service's announcement, the edit and camera cards, the
// recent projects and the community strips. Every card switches the home's tab, starts an
// import or opens a project; the feed keeps no state of its own.
Flickable {
    id: feed
    objectName: "phoneFeed"
    required property PhoneHomeState homeState
    required property PhoneSessionsState sessions
    property AuthManager auth: null
    property CameraStatus camera: null
    // The art stands still for screenshots.
    property bool artSweeping: true

    contentWidth: width
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component CardIcon: Rectangle {
        id: icon
        property string symbol
        property color tint
        property real symbolSize: 22
        width: 50
        height: 50
        radius: 14
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)
        Symbol {
            anchors.centerIn: parent
            symbol: icon.symbol
            size: icon.symbolSize
            color: icon.tint
        }
    }
    component CardTitle: Text {
        Layout.fillWidth: true
        color: Theme.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }

    Column {
        id: column
        x: 16
        y: 8
        width: feed.width - 32
        spacing: 16

        Column {
            width: parent.width
            spacing: 2
            Text {
                width: parent.width
                text: "Velmora Photo"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 30
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 21
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: qsTr("Chụp là xong, cả trăm tấm cũng xong.")
                color: Theme.secondary
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(13.5)
            }
        }

        PromoBanner {
            width: parent.width
            slot: "home"
            onOpen: (target) => { if (feed.sessions.opensCommunity(target)) feed.homeState.tab = PhoneTabs.Community }
        }

        PhonePressable {
            objectName: "editCard"
            width: parent.width
            height: 230
            onClicked: feed.sessions.pickToEdit()
            Rectangle {
                id: editShape
                anchors.fill: parent
                radius: 26
                clip: true
                color: Theme.panel
                BeforeAfterArt {
                    anchors.fill: parent
                    before: "home-1-truoc"
                    after: "home-1-sau"
                    focusY: 0.375
                    aspect: 1.5
                    sweeping: feed.artSweeping
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.45; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.75) }
                    }
                }
                RowLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 18
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            text: qsTr("Chỉnh ảnh")
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 24
                            font.bold: true
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Chọn ảnh — da, dáng và màu chỉnh trong vài chạm")
                            color: "white"
                            opacity: 0.85
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Math.round(13.5)
                        }
                    }
                    AccentGradientRect {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignBottom
                        radius: 24
                        Symbol {
                            anchors.centerIn: parent
                            symbol: "plus"
                            size: 20
                            color: "white"
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: tetherCard.height
            PhonePressable {
                id: tetherCard
                objectName: "tetherCard"
                width: parent.width
                height: tetherRow.implicitHeight + 28
                onClicked: feed.homeState.tab = PhoneTabs.Tether
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: Theme.panel
                    RowLayout {
                        id: tetherRow
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 14
                        CardIcon { symbol: "camera"; tint: Theme.accent }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            CardTitle { text: qsTr("Kết nối máy ảnh") }
                            Row {
                                spacing: 6
                                readonly property bool connected: !!(feed.camera && feed.camera.connected)
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 7
                                    height: 7
                                    radius: 3.5
                                    color: parent.connected ? Theme.success : Theme.tertiary
                                }
                                Text {
                                    objectName: "tetherStatus"
                                    text: parent.connected ? qsTr("Máy ảnh đã kết nối") : qsTr("Cáp · Wi-Fi · Live view")
                                    color: Theme.secondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                }
                            }
                        }
                        Symbol { symbol: "chevron.right"; size: 14; color: Theme.tertiary }
                    }
                }
            }
            PillButton {
                objectName: "liveViewPill"
                anchors.right: parent.right
                anchors.rightMargin: 34
                anchors.verticalCenter: parent.verticalCenter
                visible: !!(feed.camera && feed.camera.liveViewSupported)
                text: "Live view"
                symbol: "camera.viewfinder"
                onClicked: feed.sessions.openLiveView()
            }
        }

        Column {
            objectName: "recentProjects"
            visible: feed.sessions.hasSessions
            width: parent.width
            topPadding: 6
            spacing: 12
            Item {
                width: parent.width
                height: 44
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Tiếp tục chỉnh")
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                }
                Item {
                    objectName: "feedSeeAll"
                    anchors.right: parent.right
                    width: Math.max(44, seeAll.implicitWidth)
                    height: 44
                    Row {
                        id: seeAll
                        anchors.centerIn: parent
                        spacing: 3
                        Text {
                            text: qsTr("Tất cả")
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.weight: Font.Medium
                        }
                        Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "chevron.right"; size: 13; color: Theme.accent }
                    }
                    TapHandler { onTapped: feed.homeState.openProjects() }
                }
            }
            ListView {
                objectName: "feedProjectCards"
                width: parent.width
                height: 168 + 7 + 40
                orientation: ListView.Horizontal
                spacing: 12
                clip: false
                model: feed.sessions.feedProjects
                delegate: PhoneProjectCard { sessions: feed.sessions }
            }
        }

        Component {
            id: communityCard
            PhonePressable {
                objectName: "communityCard"
                width: column.width
                height: communityRow.implicitHeight + 28
                onClicked: feed.homeState.openCommunityTab()
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: Theme.panel
                    RowLayout {
                        id: communityRow
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 14
                        CardIcon { symbol: "person.3.fill"; tint: Theme.accent2; symbolSize: 20 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            CardTitle { text: qsTr("Preset cộng đồng") }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Màu đẹp do thợ ảnh khác chia sẻ, miễn phí")
                                color: Theme.secondary
                                wrapMode: Text.Wrap
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                        Symbol { symbol: "chevron.right"; size: 14; color: Theme.tertiary }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: presetStrip.height + 6
            visible: feed.auth !== null
            CommunityStrip {
                id: presetStrip
                objectName: "feedPresetStrip"
                y: 6
                width: parent.width
                auth: feed.auth
                kind: CommunityStore.Preset
                tileWidth: 108
                empty: communityCard
                seeAll: function() { feed.homeState.tab = PhoneTabs.Community }
                onChoose: (start) => feed.homeState.community = start
            }
        }
        Item {
            width: parent.width
            height: lutStrip.height + 6
            visible: feed.auth !== null
            CommunityStrip {
                id: lutStrip
                objectName: "feedLUTStrip"
                y: 6
                width: parent.width
                auth: feed.auth
                kind: CommunityStore.LUT
                tileWidth: 108
                onChoose: (start) => feed.homeState.community = start
            }
        }
    }
}
