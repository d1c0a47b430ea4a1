pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Account

// The full-window sign-in screen: Google and Apple sign-in through the account manager, the
// running sign-in on its own button, and the manager's last message shown as it stands.
Item {
    id: root
    objectName: "signInView"
    required property AccountState account

    readonly property bool busy: account.signingIn !== ""

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.window }
            GradientStop { position: 1; color: Qt.rgba(0.13, 0.10, 0.22, 1) }
        }
    }

    component Feature: Row {
        property string symbol
        property string title
        spacing: 8
        Symbol {
            width: 22
            anchors.verticalCenter: parent.verticalCenter
            symbol: parent.symbol
            size: 14
            color: Theme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    component ProviderButton: T.Button {
        id: button
        property bool running: false
        property color face
        property color ink
        property Component mark
        property bool hasMark: true
        implicitWidth: 280
        implicitHeight: 46
        enabled: !root.busy
        opacity: enabled || running ? 1 : 0.6
        background: Rectangle {
            radius: 10
            color: button.face
            border.width: button.face === Qt.color("black") ? 1 : 0
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: button.spacing
                Item {
                    width: 18
                    height: 18
                    visible: button.running || button.hasMark
                    anchors.verticalCenter: parent.verticalCenter
                    BusyIndicator {
                        objectName: button.objectName + "Spinner"
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        visible: button.running
                        running: visible
                        palette.dark: button.ink
                    }
                    ComponentLoader {
                        anchors.centerIn: parent
                        active: !button.running
                        sourceComponent: button.mark
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    color: button.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 60, 420)
        spacing: 22

        VelmoraLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 76
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Velmora Photo"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 34
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Chụp là xong, cả trăm tấm cũng xong.")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Column {
            objectName: "signInFeatures"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            bottomPadding: 4
            spacing: 8
            Feature { symbol: "bolt.fill"; title: qsTr("Chụp có dây: ảnh về máy là đã chỉnh xong, lấy liền") }
            Feature { symbol: "square.stack.3d.up.fill"; title: qsTr("Chỉnh hàng loạt: đồng bộ màu & làm đẹp cho cả bộ ảnh") }
            Feature { symbol: "wand.and.stars"; title: qsTr("Làm đẹp, xoá khuyết điểm, chỉnh dáng theo từng người") }
            Feature { symbol: "lock.shield"; title: qsTr("Ảnh xử lý ngay trên máy, không tải lên mạng") }
        }
        ProviderButton {
            objectName: "googleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Đăng nhập với Google")
            spacing: 10
            face: "white"
            ink: Qt.rgba(0, 0, 0, 0.85)
            running: root.account.signingIn === "google"
            mark: Component { GoogleLogo { objectName: "googleLogo"; width: 18; height: 18 } }
            onClicked: root.account.signIn()
        }
        ProviderButton {
            objectName: "appleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Đăng nhập với Apple")
            spacing: 8
            face: "black"
            ink: "white"
            running: root.account.signingIn === "apple"
            // The icon font has no such mark: the text alone rather than the unknown-symbol glyph.
            hasMark: Symbols.contains("apple.logo")
            mark: Component {
                Symbol {
                    objectName: "appleMark"
                    symbol: Symbols.contains("apple.logo") ? "apple.logo" : ""
                    size: 17
                    weight: Font.Medium
                    color: "white"
                }
            }
            onClicked: root.account.signInWithApple()
        }
        Text {
            objectName: "signInError"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 360)
            visible: root.account.errorMessage !== ""
            text: root.account.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 380)
            text: qsTr("Velmora chỉ lưu email, tên (và ảnh đại diện Google) để quản lý tài khoản; Google hay Apple cùng email là một tài khoản.")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
