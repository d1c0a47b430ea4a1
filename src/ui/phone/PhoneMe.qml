pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account
import Velmora.Export
import Velmora.Nimbra
import Velmora.Phone

// The account screen: who is signed in, the rows to the library, Nimbra, the export queue, the
// studio and the services, the language, the interface level, the guide and the web sign-in,
// sign-out and the version. As the phone home's tab (`tabs` set) its pages are sheets; in the
// desktop's account sheet (`inSheet`) they are pushed inside that sheet.
Item {
    id: me
    objectName: "phoneMe"
    required property Exports exports
    required property Navigation navigation
    required property Questions questions
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property AccountState account
    property AuthManager auth: null
    property PhoneHomeState tabs: null
    property bool inSheet: false
    property WindowNotifications notifications: null
    property GoogleDrive google: null
    property Component languageToggle: null
    // The account sheet closes.
    signal closeRequested
    readonly property PhoneMeState meState: rules
    readonly property bool hasAccount: account.signedIn

    PhoneMeState {
        id: rules
        objectName: "phoneMeState"
        exports: me.exports
        navigation: me.navigation
        questions: me.questions
        hasAccount: me.hasAccount
        accountId: me.account.accountId
        inSheet: me.inSheet
        tabs: me.tabs
        onCloseRequested: me.closeRequested()
    }

    component MeRowItem: Item {
        id: rowItem
        property string command
        property string symbol
        property string title
        property string subtitle
        property bool last: false
        Layout.fillWidth: true
        implicitHeight: Math.max(58, texts.implicitHeight + 20) + (last ? 0 : 1)
        objectName: "meRow_" + command
        RowLayout {
            x: 16
            width: parent.width - 32
            height: parent.height - (rowItem.last ? 0 : 1)
            spacing: 14
            Symbol {
                Layout.preferredWidth: 26
                symbol: rowItem.symbol
                size: 17
                color: Theme.accent
            }
            ColumnLayout {
                id: texts
                Layout.fillWidth: true
                spacing: 3
                Text {
                    Layout.fillWidth: true
                    text: rowItem.title
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
                Text {
                    Layout.fillWidth: true
                    visible: rowItem.subtitle !== ""
                    text: rowItem.subtitle
                    textFormat: Text.PlainText
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.round(12.5)
                }
            }
            Symbol { symbol: "chevron.right"; size: 13; color: Theme.tertiary }
        }
        Rectangle {
            visible: !rowItem.last
            x: 56
            y: parent.height - 1
            width: parent.width - 56
            height: 1
            color: Theme.stroke
        }
        TapHandler { onTapped: rowItem.clicked() }
        signal clicked
    }
    component Card: Rectangle {
        default property alias rows: cardColumn.data
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 18
        implicitHeight: cardColumn.implicitHeight
        radius: 18
        color: Theme.panel
        ColumnLayout {
            id: cardColumn
            width: parent.width
            spacing: 0
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: mainPage
    }

    Component {
        id: mainPage
        Flickable {
            objectName: "phoneMeMain"
            contentWidth: width
            contentHeight: column.implicitHeight + 28
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0

                RowLayout {
                    objectName: "meHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 14
                    spacing: 16
                    Avatar {
                        visible: me.hasAccount
                        Layout.preferredWidth: 68
                        Layout.preferredHeight: 68
                        size: 68
                        url: me.account.picture
                        name: me.account.displayName
                    }
                    Rectangle {
                        visible: !me.hasAccount
                        Layout.preferredWidth: 68
                        Layout.preferredHeight: 68
                        radius: 34
                        color: Theme.panelRaised
                        Symbol { anchors.centerIn: parent; symbol: "person.fill"; size: 30; color: Theme.tertiary }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            objectName: "meName"
                            Layout.fillWidth: true
                            text: me.hasAccount ? me.account.displayName : "Velmora Photo"
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 22
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "meEmail"
                            Layout.fillWidth: true
                            text: me.hasAccount ? me.account.email : qsTr("Chụp là xong, cả trăm tấm cũng xong.")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.secondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }

                Card {
                    objectName: "mePlaces"
                    Repeater {
                        model: rules.places
                        delegate: MeRowItem {
                            required command
                            required symbol
                            required title
                            required subtitle
                            required last
                            onClicked: rules.run(command)
                        }
                    }
                }

                Card {
                    objectName: "meSettings"
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 59
                        RowLayout {
                            x: 16
                            width: parent.width - 32
                            height: 58
                            spacing: 14
                            Symbol { Layout.preferredWidth: 26; symbol: "character.bubble"; size: 17; color: Theme.accent }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Ngôn ngữ")
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                            }
                            ComponentLoader { sourceComponent: me.languageToggle }
                        }
                        Rectangle { x: 56; y: 58; width: parent.width - 56; height: 1; color: Theme.stroke }
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 59
                        UILevelToggle {
                            x: 16
                            width: parent.width - 32
                            height: 58
                            fontSize: 16
                        }
                        Rectangle { x: 56; y: 58; width: parent.width - 56; height: 1; color: Theme.stroke }
                    }
                    MeRowItem {
                        command: "guide"
                        symbol: "questionmark.circle"
                        title: qsTr("Hướng dẫn bắt đầu")
                        last: !me.hasAccount
                        onClicked: if (me.notifications) me.notifications.post("velmora.showGuide")
                    }
                    MeRowItem {
                        visible: me.hasAccount
                        command: "webSignIn"
                        symbol: "qrcode.viewfinder"
                        title: qsTr("Đăng nhập trên web")
                        subtitle: qsTr("Quét mã QR trên") + " " + ServicePages.webAppHost
                        last: true
                        onClicked: rules.run(command)
                    }
                }

                Card {
                    visible: me.hasAccount
                    Item {
                        objectName: "meSignOut"
                        Layout.fillWidth: true
                        implicitHeight: 54
                        Text {
                            anchors.centerIn: parent
                            text: qsTr("Đăng xuất")
                            color: Qt.rgba(1, 0.23, 0.19, 0.9)
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }
                        TapHandler { onTapped: rules.askSignOut(me.account) }
                    }
                }

                Text {
                    objectName: "meVersion"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.minimumHeight: 44
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: rules.versionLine
                    color: Theme.tertiary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
    }

    // The pages: pushed inside the account sheet, sheets of their own in the phone home.
    Connections {
        target: rules
        function onPageChanged() {
            if (!me.inSheet) return;
            if (rules.page === MePages.None) {
                if (stack.depth > 1) stack.pop();
            } else {
                stack.push(pushedPage, { page: rules.page });
            }
        }
    }
    Component {
        id: pushedPage
        ColumnLayout {
            id: pushed
            required property int page
            objectName: "mePushedPage"
            spacing: 0
            StackView.onRemoved: if (rules.page === pushed.page) rules.page = MePages.None
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                IconButton {
                    objectName: "mePageBack"
                    systemImage: "chevron.left"
                    help: qsTr("Quay lại")
                    onClicked: rules.page = MePages.None
                }
                Text {
                    Layout.fillWidth: true
                    text: me.pageTitle(pushed.page)
                    color: Theme.text
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            ComponentLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: me.pageComponent(pushed.page)
            }
        }
    }
    function pageTitle(page) {
        return page === MePages.Services ? qsTr("Tài khoản & dịch vụ")
             : page === MePages.Studio ? qsTr("Studio của tôi") : "";
    }
    function pageComponent(page) {
        return page === MePages.Services ? servicesPage
             : page === MePages.Studio ? studioPage
             : page === MePages.WebSignIn ? (me.inSheet ? webSignInEmbedded : webSignInSheet) : null;
    }

    Component {
        id: servicesPage
        Item {
            AccountServicesView {
                id: services
                objectName: "meServices"
                anchors.fill: parent
                account: me.account
                navigation: me.navigation
                onCloseWindow: rules.page = MePages.None
            }
            NimbraUsageSource {
                id: usage
                Component.onCompleted: load()
            }
            NimbraUsageView {
                parent: services.nimbraUsageSlot
                width: parent ? parent.width : 0
                showTitle: false
                usage: usage.usage
            }
            StudioSection {
                parent: services.studioSectionSlot
                width: parent ? parent.width : 0
                account: me.account.accountId
            }
            GoogleDriveSection {
                parent: services.googleDriveSlot
                width: parent ? parent.width : 0
                google: me.google
                catalog: me.catalog
                browsing: me.browsing
            }
        }
    }
    Component {
        id: studioPage
        Rectangle {
            color: Theme.panel
            Environment.inspectorSectionStandalone: true
            ScrollView {
                anchors.fill: parent
                contentWidth: availableWidth
                StudioSection {
                    objectName: "meStudio"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    account: me.account.accountId
                }
            }
        }
    }
    Component {
        id: webSignInEmbedded
        WebSignInSheet {
            auth: me.auth
            embedded: true
            onDismiss: rules.page = MePages.None
        }
    }
    Component {
        id: webSignInSheet
        WebSignInSheet {
            auth: me.auth
            embedded: false
            onDismiss: rules.page = MePages.None
        }
    }

    // In the phone home a page is a sheet: the services and the studio with "Xong" (Escape
    // closes every one), the web sign-in with its own close button.
    Popup {
        id: pageSheet
        objectName: "mePageSheet"
        parent: Overlay.overlay
        visible: !me.inSheet && rules.page !== MePages.None
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        readonly property bool framed: rules.page !== MePages.WebSignIn
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width, Math.max(520, parent.width * 0.9)) : 520
        height: parent ? Math.min(parent.height, Math.max(620, parent.height * 0.9)) : 620
        padding: 0
        onClosed: rules.page = MePages.None
        background: Rectangle { color: Theme.panel; radius: 14 }
        contentItem: ColumnLayout {
            spacing: 0
            RowLayout {
                visible: pageSheet.framed
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Layout.leftMargin: 16
                Layout.rightMargin: 8
                Text {
                    objectName: "mePageTitle"
                    Layout.fillWidth: true
                    text: me.pageTitle(rules.page)
                    color: Theme.text
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                PillButton {
                    objectName: "mePageDone"
                    text: qsTr("Xong")
                    onClicked: rules.page = MePages.None
                }
            }
            ComponentLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: pageSheet.visible
                sourceComponent: me.pageComponent(rules.page)
            }
        }
    }
}
