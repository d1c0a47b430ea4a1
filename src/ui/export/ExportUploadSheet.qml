import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.AlbumOptions
import Velmora.Kit
import Velmora.Account
import Velmora.Export

// "Gửi lên Nimbra": the written files of one finished export go to the album that exists for
// them, else to a new album with the options chosen here (the account's remembered ones until the
// form is touched). Start hands them to the exports and closes; the status line tells how the
// sending went.
Rectangle {
    id: root
    required property Exports exports
    required property PhotoCatalog catalog
    required property Uploads uploads
    required property list<string> files
    required property string name
    signal closeRequested
    signal started

    readonly property ExportUploadState sheet: uploadState
    color: Theme.panel
    implicitWidth: 480
    implicitHeight: uploadState.sheetHeight

    ExportUploadState {
        id: uploadState
        objectName: "exportUploadState"
        exports: root.exports
        catalog: root.catalog
        uploads: root.uploads
        files: root.files
        name: root.name
        onStarted: {
            root.closeRequested()
            root.started()
        }
        Component.onCompleted: appear()
    }

    // The linter of Qt 6.4 does not find QtQuick's StandardKey; the shortcut works.
    Shortcut { sequences: [StandardKey.Cancel]; onActivated: root.closeRequested() } // qmllint disable unqualified
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: uploadState.canStart
        onActivated: uploadState.start()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                x: 22
                y: 22
                width: scroll.availableWidth - 44
                spacing: 16

                ColumnLayout {
                    spacing: 3
                    Text {
                        text: qsTranslate("Velmora", "Gửi lên Nimbra")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 20
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "uploadSummary"
                        Layout.fillWidth: true
                        text: uploadState.summary
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }

                ColumnLayout {
                    objectName: "existingAlbum"
                    visible: uploadState.existingAlbum
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            symbol: "rectangle.stack.badge.plus"
                            color: Theme.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTranslate("Velmora", "Ảnh vào album đã có trên Nimbra, thay bản cũ cùng tên. Sửa cài đặt album trong Nimbra.")
                            wrapMode: Text.Wrap
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                    Text {
                        objectName: "uploadGuestLink"
                        Layout.fillWidth: true
                        text: uploadState.guestLink
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }

                Text {
                    objectName: "newAlbumTitle"
                    visible: !uploadState.existingAlbum
                    Layout.fillWidth: true
                    text: uploadState.newAlbumTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                LiveAlbumOptionsFields {
                    objectName: "newAlbumOptions"
                    visible: !uploadState.existingAlbum
                    Layout.fillWidth: true
                    options: uploadState.options
                }

                Text {
                    objectName: "uploadSignIn"
                    visible: !uploadState.signedIn
                    Layout.fillWidth: true
                    text: qsTranslate("Velmora", "Đăng nhập tài khoản Velmora để tạo album trên Nimbra.")
                    wrapMode: Text.Wrap
                    color: Theme.warning
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                SignInButton {
                    Layout.fillWidth: true
                    auth: uploadState.auth
                }
                Item { Layout.preferredHeight: 6 }
            }
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            PillButton {
                objectName: "uploadCancel"
                text: qsTranslate("Velmora", "Hủy")
                onClicked: root.closeRequested()
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "uploadStart"
                prominent: true
                symbol: "icloud.and.arrow.up"
                text: qsTranslate("Velmora", "Bắt đầu gửi lên")
                enabled: uploadState.canStart
                onClicked: uploadState.start()
            }
        }
    }
}
