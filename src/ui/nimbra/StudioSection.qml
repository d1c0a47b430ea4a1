import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The studio profile guests see at the foot of their pages: name, contacts and logo.
InspectorSection {
    id: section
    readonly property StudioSectionState studio: studioState
    // The signed-in account: another one has another profile, read afresh.
    property string account: ""

    objectName: "studioSection"
    title: QT_TRANSLATE_NOOP("Velmora", "Studio của bạn")
    systemImage: "building.2"

    StudioSectionState {
        id: studioState
        objectName: "studioState"
    }
    Component.onCompleted: studioState.load()
    onAccountChanged: studioState.load()

    FileDialog {
        id: logoDialog
        nameFilters: [qsTranslate("Velmora", "Ảnh (*.png *.jpg *.jpeg *.heic *.heif *.webp *.tif *.tiff)")]
        onAccepted: studioState.uploadLogo(selectedFile)
    }

    ColumnLayout {
        width: section.width - 2 * section.sideInset
        spacing: 6

        Text {
            objectName: "studioSignIn"
            Layout.fillWidth: true
            visible: !studioState.loaded
            text: qsTranslate("Velmora", "Đăng nhập để đặt tên và logo studio.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.secondary
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: studioState.loaded
            spacing: 6
            TextField {
                objectName: "studio-name"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "Tên studio")
                font.pixelSize: 12
                text: studioState.name
                onTextEdited: studioState.name = text
            }
            TextField {
                objectName: "studio-phone"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "Số điện thoại / Zalo")
                font.pixelSize: 12
                text: studioState.phone
                onTextEdited: studioState.phone = text
            }
            TextField {
                objectName: "studio-facebook"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "Facebook (link hoặc tên trang)")
                font.pixelSize: 12
                text: studioState.facebook
                onTextEdited: studioState.facebook = text
            }
            TextField {
                objectName: "studio-instagram"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "Instagram (@tên)")
                font.pixelSize: 12
                text: studioState.instagram
                onTextEdited: studioState.instagram = text
            }
            TextField {
                objectName: "studio-tiktok"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "TikTok (@tên)")
                font.pixelSize: 12
                text: studioState.tiktok
                onTextEdited: studioState.tiktok = text
            }
            TextField {
                objectName: "studio-website"
                Layout.fillWidth: true
                placeholderText: qsTranslate("Velmora", "Website")
                font.pixelSize: 12
                text: studioState.website
                onTextEdited: studioState.website = text
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Velmora", "Hiện ở cuối trang khách mời và trang chọn ảnh")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.secondary
                }
                PillButton {
                    objectName: "studioSave"
                    text: qsTranslate("Velmora", "Lưu")
                    enabled: !studioState.busy
                    onClicked: studioState.save()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                SymbolLabel {
                    objectName: "studioLogoState"
                    implicitHeight: 20
                    symbol: studioState.hasLogo ? "checkmark.circle.fill" : "photo"
                    text: studioState.hasLogo ? qsTranslate("Velmora", "Đã có logo") : qsTranslate("Velmora", "Chưa có logo")
                    color: studioState.hasLogo ? Theme.success : Theme.secondary
                    font.pixelSize: 11
                }
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "studioPickLogo"
                    text: studioState.hasLogo ? qsTranslate("Velmora", "Đổi logo…") : qsTranslate("Velmora", "Chọn logo…")
                    font.pixelSize: 11
                    background: null
                    enabled: !studioState.busy
                    onClicked: logoDialog.open()
                }
                PillButton {
                    objectName: "studioRemoveLogo"
                    visible: studioState.hasLogo
                    text: qsTranslate("Velmora", "Bỏ")
                    font.pixelSize: 11
                    background: null
                    onClicked: studioState.removeLogo()
                }
            }
        }
        Text {
            objectName: "studioError"
            Layout.fillWidth: true
            visible: text !== ""
            text: studioState.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.warning
        }
    }
}
