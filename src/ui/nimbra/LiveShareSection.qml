pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The live album of a project in the session panel: signed out, no session, the creation form, or
// the live album with its QR code, counts, links and card; then the storage card when it belongs
// here and the last upload error with "Thử lại".
InspectorSection {
    id: section
    required property PhotoCatalog catalog
    required property Uploads uploads
    required property Navigation navigation
    property string projectId: ""
    readonly property LiveShareSectionState panel: panelState
    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    objectName: "liveShareSection"
    title: QT_TRANSLATE_NOOP("Velmora", "Album Nimbra & mã QR")
    systemImage: "qrcode"

    LiveShareSectionState {
        id: panelState
        objectName: "liveShareState"
        catalog: section.catalog
        uploads: section.uploads
        navigation: section.navigation
        projectId: section.projectId
    }
    Component.onCompleted: panelState.start()

    FileDialog {
        id: saveDialog
        objectName: "cardSaveDialog"
        // Over the section's window, also when the section was made before it joined one.
        parentWindow: section.Window.window
        property bool pdf: true
        fileMode: FileDialog.SaveFile
        currentFolder: panelState.cardFolder
        nameFilters: pdf ? [qsTranslate("Velmora", "PDF (*.pdf)")] : [qsTranslate("Velmora", "Ảnh PNG (*.png)")]
        selectedFile: currentFolder + "/" + panelState.cardFileName + (pdf ? ".pdf" : ".png")
        onAccepted: panelState.saveCard(selectedFile, pdf)
    }
    function saveCard(pdf) {
        saveDialog.pdf = pdf;
        saveDialog.open();
        // A dialog whose parts are missing shows nothing; the user hears why.
        if (!saveDialog.visible)
            panelState.reportDialogFailure();
    }

    ColumnLayout {
        width: section.width - 2 * section.sideInset
        spacing: 8

        Text {
            objectName: "liveHint"
            Layout.fillWidth: true
            visible: panelState.stage === LiveShareSectionState.SignedOut || panelState.stage === LiveShareSectionState.NoSession
            text: panelState.stage === LiveShareSectionState.SignedOut
                  ? qsTranslate("Velmora", "Đăng nhập tài khoản Velmora để khách mời quét mã QR là có ảnh mang về ngay.")
                  : qsTranslate("Velmora", "Chọn hoặc tạo một phiên chụp trước.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(section.ui(10.5))
            color: Theme.secondary
        }

        ComponentLoader {
            Layout.fillWidth: true
            active: panelState.stage === LiveShareSectionState.NoAlbum
            visible: active
            sourceComponent: CreateLiveAlbumForm {
                uploads: section.uploads
                projectId: section.projectId
            }
        }

        ColumnLayout {
            objectName: "liveView"
            Layout.fillWidth: true
            visible: panelState.stage === LiveShareSectionState.Live
            spacing: section.roomy ? 14 : 8

            Switch {
                objectName: "liveSwitch"
                text: qsTranslate("Velmora", "Tải ảnh mới lên")
                font.pixelSize: Math.round(section.ui(11.5))
                checked: panelState.on
                onToggled: panelState.setLive(checked)
            }
            RowLayout {
                spacing: 12
                Layout.fillWidth: true
                QRImage {
                    objectName: "liveQR"
                    Layout.alignment: Qt.AlignTop
                    readonly property real side: section.roomy ? 150 : 92
                    Layout.preferredWidth: side
                    Layout.preferredHeight: side
                    text: panelState.guestLink
                    ToolTip.visible: qrHover.hovered
                    ToolTip.text: qsTranslate("Velmora", "Bấm để phóng to")
                    HoverHandler { id: qrHover }
                    TapHandler { onTapped: bigSheet.open() }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        objectName: "liveSent"
                        text: panelState.sentText
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(section.ui(12))
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Text {
                        visible: panelState.full
                        text: qsTranslate("Velmora", "kèm full size")
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(section.ui(10.5))
                        color: Theme.accent
                    }
                    Text {
                        objectName: "livePending"
                        visible: panelState.pending >= 1
                        text: panelState.pendingText
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(section.ui(10.5))
                        color: Theme.secondary
                    }
                    Text {
                        objectName: "liveStale"
                        visible: panelState.runSummary !== "" || panelState.stale > 0
                        text: panelState.runSummary !== "" ? panelState.runSummary
                                                            : panelState.staleText
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(section.ui(10.5))
                        color: panelState.runSummary !== "" ? Theme.accent : Theme.warning
                    }
                    Text {
                        objectName: "liveBlocked"
                        visible: panelState.blocked
                        text: qsTranslate("Velmora", "Đang dừng")
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(section.ui(10.5))
                        color: Theme.warning
                    }
                    AlbumSettingsSummary {
                        objectName: "liveSummary"
                        Layout.topMargin: 4
                        visible: panelState.editable
                        rows: panelState.summary
                    }
                }
            }
            PillButton {
                objectName: "liveUpdateStale"
                visible: panelState.stale > 0 && panelState.runSummary === ""
                prominent: true
                fill: section.roomy
                symbol: "arrow.triangle.2.circlepath.icloud"
                text: panelState.updateStaleText
                onClicked: panelState.updateStale()
            }
            PillButton {
                objectName: "liveCopyGuestLink"
                prominent: panelState.stale === 0
                fill: section.roomy
                symbol: "link"
                text: qsTranslate("Velmora", "Chép link khách mời")
                onClicked: panelState.copyGuestLink()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                PillButton {
                    objectName: "liveBigQR"
                    fill: section.roomy
                    symbol: "qrcode"
                    text: qsTranslate("Velmora", "Phóng to QR")
                    onClicked: bigSheet.open()
                }
                PillButton {
                    objectName: "livePrintCard"
                    symbol: "printer"
                    text: qsTranslate("Velmora", "Thẻ QR để in…")
                    onClicked: section.saveCard(true)
                }
            }
            AdvancedGroup {
                objectName: "liveAdvanced"
                Layout.fillWidth: true
                title: QT_TRANSLATE_NOOP("Velmora", "Nâng cao")
                summary: QT_TRANSLATE_NOOP("Velmora", "Link đầy đủ, chỉnh sửa album, dung lượng Nimbra")
                defaultsKey: "advanced.sessionPanel.deliver"
                ColumnLayout {
                    width: parent ? parent.width : 0
                    spacing: 8
                    LinkRow {
                        Layout.fillWidth: true
                        label: QT_TRANSLATE_NOOP("Velmora", "Link khách mời (mã QR)")
                        link: panelState.guestLink
                        onCopyRequested: panelState.copyLink(link)
                        onOpenRequested: panelState.openLink(link)
                    }
                    LinkRow {
                        Layout.fillWidth: true
                        label: QT_TRANSLATE_NOOP("Velmora", "Link chọn ảnh (cô dâu chú rể)")
                        link: panelState.selectionLink
                        onCopyRequested: panelState.copyLink(link)
                        onOpenRequested: panelState.openLink(link)
                    }
                    PillButton {
                        objectName: "livePngCard"
                        text: qsTranslate("Velmora", "Ảnh QR (PNG)…")
                        font.pixelSize: Math.round(section.ui(11))
                        background: null
                        onClicked: section.saveCard(false)
                    }
                    PillButton {
                        objectName: "liveEditAlbum"
                        visible: panelState.editable
                        fill: section.roomy
                        symbol: "slider.horizontal.3"
                        text: qsTranslate("Velmora", "Chỉnh sửa album…")
                        onClicked: {
                            panelState.editAlbum(editSheet.edit);
                            editSheet.open();
                        }
                    }
                    QuotaCardView {
                        objectName: "quotaInside"
                        Layout.fillWidth: true
                        visible: panelState.quotaInside
                        panel: panelState
                    }
                }
            }
        }

        QuotaCardView {
            objectName: "quotaOutside"
            Layout.fillWidth: true
            visible: panelState.quotaOutside
            panel: panelState
        }

        Text {
            objectName: "liveError"
            Layout.fillWidth: true
            visible: panelState.lastError !== ""
            text: panelState.lastError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(section.ui(10.5))
            color: Theme.warning
        }
        PillButton {
            objectName: "liveRetry"
            visible: panelState.lastError !== ""
            text: qsTranslate("Velmora", "Thử lại")
            onClicked: panelState.retry()
        }
    }

    AlbumEditSheet {
        id: editSheet
    }

    BigQRSheet {
        id: bigSheet
        title: panelState.title
        guestLink: panelState.guestLink
        studio: panelState.studio
        pin: panelState.pin
        faces: panelState.faces
        requests: panelState.requests
        qrSide: 300
    }
}
