import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account
import Velmora.Nimbra
import Velmora.Session

// The wizard's last step: the guests' cloud album with its QR card, name and options, and the
// Google Drive copy. Both switches are stored choices; the name and options belong to the wizard.
ColumnLayout {
    id: step
    objectName: "destinationsStep"
    required property SessionWizardState wizard
    required property Importer importer
    Layout.fillWidth: true
    spacing: 14

    Rectangle {
        id: cloudCard
        objectName: "cloudCard"
        Layout.fillWidth: true
        implicitHeight: cloudColumn.implicitHeight + 32
        radius: 16
        border.width: 1.2
        border.color: Theme.withAlpha(Theme.accent, step.wizard.toCloud ? 0.7 : 0.4)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.panel, Theme.withAlpha(Theme.accent, 0.18)) }
            GradientStop { position: 1; color: Theme.panel }
        }

        ColumnLayout {
            id: cloudColumn
            x: 16
            y: 16
            width: cloudCard.width - 32
            spacing: 14

            RowLayout {
                objectName: "cloudHeader"
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: 14
                Item {
                    Layout.preferredWidth: 52
                    Layout.preferredHeight: 52
                    AccentGradientRect {
                        anchors.fill: parent
                        radius: 14
                    }
                    Symbol {
                        anchors.centerIn: parent
                        symbol: "qrcode"
                        size: 26
                        weight: Font.DemiBold
                        color: "white"
                    }
                }
                // A plain column: wrapped texts measure their height from the width they are given.
                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 3
                    Text {
                        width: parent.width
                        text: qsTr("Album & mã QR cho khách")
                        color: Theme.text
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "cloudSubtitle"
                        width: parent.width
                        text: step.wizard.signedIn ? qsTr("Khách có ảnh ngay trong buổi tiệc")
                                                   : qsTr("Đăng nhập tài khoản Velmora để dùng")
                        color: Theme.secondary
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                }
                Switch {
                    objectName: "cloudSwitch"
                    Layout.leftMargin: 4
                    enabled: step.wizard.signedIn
                    checked: step.wizard.toCloud
                    palette.highlight: Theme.accent
                    Accessible.name: qsTr("Album & mã QR cho khách")
                    onToggled: {
                        const on = checked
                        checked = Qt.binding(function() { return step.wizard.toCloud })
                        step.wizard.cloudDefault = on
                    }
                }
            }

            SignInButton {
                Layout.fillWidth: true
                auth: step.wizard.auth
            }

            NimbraIntro {
                Layout.fillWidth: true
                Layout.fillHeight: false
            }

            SendTimingNote {
                visible: step.wizard.toCloud
                importer: step.importer
                large: true
            }

            ColumnLayout {
                objectName: "cloudSetup"
                visible: step.wizard.toCloud
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 12
                Environment.roomy: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        text: qsTr("Tên phiên (in trên thẻ QR)")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                    TextField {
                        objectName: "sessionName"
                        Layout.fillWidth: true
                        implicitHeight: 48
                        leftPadding: 12
                        rightPadding: 12
                        text: step.wizard.name
                        placeholderText: qsTr("Ví dụ: Cưới %1").arg("Lan & Minh")
                        color: Theme.text
                        placeholderTextColor: Theme.tertiary
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        background: Rectangle {
                            radius: 10
                            color: Theme.panelRaised
                        }
                        onTextEdited: step.wizard.name = text
                    }
                }

                LiveAlbumOptionsFields {
                    objectName: "liveAlbumOptionsFields"
                    Layout.fillWidth: true
                    options: step.wizard.options
                }
            }
        }
    }

    WizardCard {
        objectName: "driveCard"
        WizardToggle {
            objectName: "driveToggle"
            switchName: "driveSwitch"
            symbol: "icloud.and.arrow.up"
            title: qsTr("Lưu lên Google Drive")
            subtitle: step.wizard.uploadSubtitle
            checked: step.wizard.autoUpload
            enabled: !step.wizard.driveConnecting
            onToggled: function(on) { step.wizard.setAutoUpload(on) }
        }
        SendTimingNote {
            visible: step.wizard.autoUpload
            Layout.leftMargin: 38
            Layout.bottomMargin: 12
            importer: step.importer
            large: true
        }
        Text {
            objectName: "driveError"
            visible: step.wizard.driveError !== ""
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            text: step.wizard.driveError
            textFormat: Text.PlainText
            color: Theme.warning
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
