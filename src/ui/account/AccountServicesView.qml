import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// The account and the services tied to it: who is signed in, e-mail news, sign-out and deletion;
// Nimbra; the studio profile and the Google Drive connection (their sections stand in slots).
Rectangle {
    id: root
    objectName: "accountServicesView"
    required property AccountState account
    property Navigation navigation: null
    // Where the host puts the Nimbra storage usage, the studio profile and the Google Drive section.
    readonly property alias nimbraUsageSlot: usageSlot
    readonly property alias studioSectionSlot: studioSlot
    readonly property alias googleDriveSlot: driveSlot
    signal closeWindow

    implicitWidth: 520
    implicitHeight: 560
    color: Theme.panel

    // A link-style button of the destructive role.
    component LinkButton: Text {
        signal clicked
        color: Theme.danger
        font.family: Theme.fontFamily
        font.pixelSize: 12
        MouseArea {
            anchors.fill: parent
            enabled: parent.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn

        ColumnLayout {
            width: scroll.availableWidth - 32
            x: 16
            y: 16
            spacing: 12

            InspectorSection {
                objectName: "accountSection"
                Layout.fillWidth: true
                title: QT_TRANSLATE_NOOP("Velmora", "Tài khoản Velmora")
                systemImage: "person.crop.circle"

                ColumnLayout {
                    objectName: "signedInRows"
                    visible: root.account.signedIn
                    width: parent.width
                    spacing: 10

                    RowLayout {
                        spacing: 12
                        Avatar {
                            url: root.account.picture
                            name: root.account.displayName
                            size: 40
                        }
                        ColumnLayout {
                            spacing: 2
                            Text {
                                objectName: "accountName"
                                text: root.account.displayName
                                textFormat: Text.PlainText
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "accountMail"
                                text: root.account.email
                                textFormat: Text.PlainText
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Nhận email về tính năng mới và ưu đãi")
                                wrapMode: Text.WordWrap
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.weight: Font.Medium
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Email về tài khoản và thay đổi điều khoản vẫn được gửi khi cần.")
                                wrapMode: Text.WordWrap
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                        }
                        Switch {
                            objectName: "emailNewsSwitch"
                            checked: root.account.emailNews === true
                            enabled: root.account.emailNews !== null && root.account.emailNews !== undefined
                            palette.highlight: Theme.accent
                            // The switch follows the account as the manager republishes it.
                            onToggled: {
                                const on = checked
                                checked = Qt.binding(() => root.account.emailNews === true)
                                root.account.setEmailNews(on)
                            }
                        }
                    }
                    RowLayout {
                        spacing: 14
                        LinkButton {
                            objectName: "signOutButton"
                            text: qsTr("Đăng xuất")
                            onClicked: root.account.signOut()
                        }
                        LinkButton {
                            objectName: "deleteAccountButton"
                            text: root.account.deleting ? qsTr("Đang xoá…") : qsTr("Xoá tài khoản và toàn bộ dữ liệu")
                            color: Theme.warning
                            enabled: !root.account.deleting
                            opacity: enabled ? 1 : 0.5
                            onClicked: deleteQuestion.open()
                        }
                    }
                }
                ColumnLayout {
                    visible: !root.account.signedIn
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "notSignedIn"
                        text: qsTr("Chưa đăng nhập.")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                    SignInButton {
                        Layout.fillWidth: true
                        auth: root.account.auth
                    }
                }
            }

            InspectorSection {
                objectName: "nimbraSection"
                Layout.fillWidth: true
                title: "Nimbra"
                systemImage: "icloud"
                Item {
                    id: usageSlot
                    objectName: "nimbraUsageSlot"
                    width: parent.width
                    height: childrenRect.height
                }
                PillButton {
                    objectName: "openNimbraButton"
                    symbol: "icloud"
                    text: qsTr("Mở Nimbra")
                    onClicked: {
                        root.account.openNimbra(root.navigation)
                        root.closeWindow()
                    }
                }
            }
            Item {
                id: studioSlot
                objectName: "studioSectionSlot"
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
            Item {
                id: driveSlot
                objectName: "googleDriveSectionSlot"
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
        }
    }

    Dialog {
        id: deleteQuestion
        objectName: "deleteAccountQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 400
        modal: true
        padding: 14
        title: qsTr("Xoá tài khoản Velmora?")
        background: Rectangle {
            color: Theme.panelRaised
            radius: 10
            border.color: Theme.stroke
        }
        header: Text {
            text: deleteQuestion.title
            padding: 14
            bottomPadding: 0
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
        }
        Text {
            width: parent.width
            text: qsTr("Xoá ngay trên máy chủ: tài khoản, mọi album Nimbra cùng ảnh (khách không mở được link nữa), studio, preset đã đồng bộ và kết nối Google Drive. Ảnh và dự án trên máy này không bị ảnh hưởng. Không thể hoàn tác.")
            wrapMode: Text.WordWrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 8
            padding: 12
            PillButton {
                objectName: "deleteForever"
                destructive: true
                text: qsTr("Xoá vĩnh viễn")
                onClicked: { deleteQuestion.close(); root.account.deleteAccount() }
            }
            PillButton {
                objectName: "deleteCancel"
                text: qsTr("Hủy")
                onClicked: deleteQuestion.close()
            }
        }
    }
}
