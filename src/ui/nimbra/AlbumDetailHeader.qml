import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The top of an album's screen: its QR code, kind, title, uploads under way, settings and the
// clients' submission; the figures; then the links, the originals of the picks, the QR card files
// and the album's deletion.
ColumnLayout {
    id: top
    required property AlbumDetailState detail
    signal edit()
    signal copyOriginals()

    spacing: 16

    RowLayout {
        Layout.fillWidth: true
        spacing: 18
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 128 + 16
            implicitHeight: 128 + 16
            radius: 14
            color: "white"
            QRImage {
                objectName: "albumQR"
                x: 8
                y: 8
                width: 128
                height: 128
                text: top.detail.shownLink
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 6
            KindPill { kind: top.detail.kind }
            Text {
                objectName: "albumTitle"
                Layout.fillWidth: true
                text: top.detail.title
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                visible: top.detail.uploadingText !== ""
                spacing: 6
                BusyIndicator { running: parent.visible; Layout.preferredWidth: 14; Layout.preferredHeight: 14 }
                Text {
                    objectName: "uploadingLine"
                    text: top.detail.uploadingText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.accent
                }
            }
            RowLayout {
                visible: top.detail.previewText !== ""
                spacing: 6
                BusyIndicator { running: parent.visible; Layout.preferredWidth: 14; Layout.preferredHeight: 14 }
                Text {
                    text: top.detail.previewText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.accent
                }
            }
            AlbumSettingsSummary { rows: top.detail.summary }
            SymbolLabel {
                visible: top.detail.submitted
                symbol: "checkmark.seal.fill"
                text: qsTranslate("Velmora", "Khách đã gửi lựa chọn")
                font.pixelSize: Math.round(11.5)
                color: Theme.success
            }
        }
        PillButton {
            objectName: "editAlbum"
            Layout.alignment: Qt.AlignTop
            symbol: "slider.horizontal.3"
            text: qsTranslate("Velmora", "Chỉnh sửa album")
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Đổi tên, ngày tự xoá, mã PIN, tìm bằng selfie")
            onClicked: top.edit()
        }
    }

    RowLayout {
        Layout.maximumWidth: 560
        spacing: 8
        StatTile { objectName: "photosTile"; value: top.detail.countText; label: qsTranslate("Velmora", "ảnh") }
        StatTile {
            objectName: "heartsTile"
            value: top.detail.heartsText
            label: qsTranslate("Velmora", "khách chọn")
            tint: Theme.accent2
        }
        StatTile { objectName: "bytesTile"; value: top.detail.bytesText; label: qsTranslate("Velmora", "dung lượng") }
        StatTile {
            objectName: "timeTile"
            visible: top.detail.hasTimeLeft
            value: top.detail.timeLeftCount
            label: top.detail.timeLeftLabel
            tint: top.detail.timeLeftUrgent ? Theme.warning : "transparent"
        }
    }

    ColumnLayout {
        spacing: 10
        Flow {
            Layout.fillWidth: true
            spacing: 8
            PillButton {
                objectName: "addPhotos"
                visible: top.detail.live && top.detail.adder !== null
                enabled: top.detail.adder !== null && !top.detail.adder.adding
                prominent: true
                symbol: top.detail.adder ? top.detail.adder.symbol : "plus"
                text: top.detail.adder ? top.detail.adder.label : ""
                onClicked: top.detail.adder.pickMore()
            }
            LinkCopyButton {
                objectName: "copyGuestLink"
                visible: top.detail.guestLink !== ""
                detail: top.detail
                link: top.detail.guestLink
                title: qsTranslate("Velmora", "Chép link khách mời")
                symbol: "link"
            }
            LinkCopyButton {
                objectName: "copyPickLink"
                visible: top.detail.guestLink !== ""
                detail: top.detail
                link: top.detail.albumLink
                title: qsTranslate("Velmora", "Chép link chọn ảnh")
                symbol: "heart"
            }
            LinkCopyButton {
                objectName: "copyLink"
                visible: top.detail.guestLink === ""
                detail: top.detail
                link: top.detail.albumLink
                title: qsTranslate("Velmora", "Chép link")
                symbol: "link"
            }
            PillButton {
                objectName: "openPage"
                symbol: "arrow.up.forward.square"
                text: qsTranslate("Velmora", "Mở trang")
                onClicked: top.detail.openPage()
            }
            WebOpenButton {
                objectName: "webButton"
                visible: top.detail.web !== null
                web: top.detail.web
            }
        }
        RowLayout {
            objectName: "rawRow"
            visible: top.detail.rawRowShown
            spacing: 8
            PillButton {
                objectName: "copyRaw"
                prominent: true
                symbol: "sdcard"
                text: top.detail.rawButtonText
                onClicked: top.copyOriginals()
            }
            SymbolLabel {
                visible: top.detail.copyResultText !== ""
                symbol: "checkmark.circle.fill"
                text: top.detail.copyResultText
                font.pixelSize: Math.round(11.5)
                color: Theme.success
            }
            LinkText {
                visible: top.detail.canEditCopied
                text: qsTranslate("Velmora", "Chỉnh ảnh")
                onClicked: top.detail.editCopied()
            }
            LinkText {
                visible: top.detail.copyResultText !== ""
                text: qsTranslate("Velmora", "Mở thư mục")
                onClicked: top.detail.openCopiedFolder()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PillButton {
                objectName: "saveQRPng"
                symbol: "qrcode"
                text: qsTranslate("Velmora", "Ảnh QR (PNG)…")
                onClicked: top.saveCard(false)
            }
            PillButton {
                objectName: "saveQRPdf"
                symbol: "printer"
                text: qsTranslate("Velmora", "PDF để in…")
                onClicked: top.saveCard(true)
            }
            AlbumZipButton {
                objectName: "zipRow"
                visible: top.detail.live && top.detail.zip !== null
                zip: top.detail.zip
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "deleteAlbum"
                symbol: "trash"
                destructive: true
                text: qsTranslate("Velmora", "Xoá album")
                onClicked: top.detail.askDelete()
            }
        }
    }

    component LinkText: Text {
        signal clicked()
        textFormat: Text.PlainText
        font.pixelSize: Math.round(11.5)
        color: Theme.accent
        TapHandler { onTapped: parent.clicked() }
    }

    property bool savingPdf: false
    function saveCard(pdf) {
        top.savingPdf = pdf;
        cardDialog.currentFolder = top.detail.downloadsFolder();
        cardDialog.selectedFile = top.detail.proposedQRFile(pdf);
        cardDialog.open();
    }
    FileDialog {
        id: cardDialog
        objectName: "qrDialog"
        fileMode: FileDialog.SaveFile
        parentWindow: top.Window.window
        nameFilters: top.savingPdf ? ["PDF (*.pdf)"] : ["PNG (*.png)"]
        defaultSuffix: top.savingPdf ? "pdf" : "png"
        onAccepted: top.detail.saveQR(selectedFile, top.savingPdf)
    }
}
