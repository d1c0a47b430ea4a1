pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// Above the album grid: what it shows, the hearts filter and the selection controls. One line when
// it fits, else stacked, where selection shows select-all and the pick tools as tiles.
Item {
    id: header
    required property AlbumDetailState detail
    readonly property bool stacked: oneLine.implicitWidth > width
    readonly property bool plain: detail.pickMode === AlbumDetailState.Plain
    readonly property bool saving: detail.pickMode === AlbumDetailState.RequestEditing
                                   || detail.pickMode === AlbumDetailState.LinkEditing
    readonly property bool sharing: detail.live && (plain || detail.pickMode === AlbumDetailState.NewLink)

    implicitHeight: stacked ? stack.implicitHeight : oneLine.implicitHeight

    component Title: Text {
        objectName: "gridTitle"
        text: header.detail.gridTitle
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.text
    }
    component HeartsPicker: SegmentedPills {
        objectName: "heartsPicker"
        visible: header.detail.heartsFilterShown
        selection: header.detail.onlyHearts
        options: [{ value: false, title: header.detail.allOptionText },
                  { value: true, title: header.detail.heartsOptionText }]
        onPicked: (value) => header.detail.onlyHearts = value
    }
    component PickButton: PillButton {
        objectName: "pickButton"
        visible: header.detail.hasPhotos
        symbol: "checkmark.circle"
        text: qsTranslate("Velmora", "Chọn ảnh")
        onClicked: header.detail.startPicking()
    }
    component DoneButton: PillButton {
        objectName: "doneButton"
        prominent: true
        text: header.detail.doneText
        onClicked: header.detail.done()
    }

    RowLayout {
        id: oneLine
        visible: !header.stacked
        width: header.width
        spacing: 10
        Title {}
        Item { Layout.fillWidth: true }
        HeartsPicker { visible: !header.detail.picking && header.detail.heartsFilterShown }
        PickButton { visible: !header.detail.picking && header.detail.hasPhotos }
        PillButton {
            objectName: "savePicksButton"
            visible: header.detail.picking && header.saving
            prominent: true
            symbol: "checkmark"
            text: header.detail.saveText
            enabled: header.detail.saveEnabled
            onClicked: header.detail.savePicked()
        }
        PillButton {
            objectName: "shareButton"
            visible: header.detail.picking && header.sharing
            prominent: header.detail.pickedCount > 0
            symbol: "person.crop.rectangle.badge.plus"
            text: qsTranslate("Velmora", "Tạo link riêng")
            enabled: header.detail.pickedCount > 0
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Một link và mã QR chỉ có những ảnh đã chọn, cho một khách")
            onClicked: header.detail.shareFromPicked()
        }
        PillButton {
            objectName: "faceButton"
            visible: header.detail.faceOffered
            symbol: header.detail.faceBusy ? "hourglass" : "face.smiling"
            text: header.detail.faceText
            enabled: !header.detail.faceBusy
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Chụp hoặc chọn một ảnh rõ mặt khách: app chọn thêm các ảnh có khách đó (cần bật “Tìm bằng selfie” trong tuỳ chọn album)")
            onClicked: header.detail.pickByFace()
        }
        PillButton {
            objectName: "coverButton"
            visible: header.detail.picking && header.plain
            symbol: "photo.on.rectangle"
            text: qsTranslate("Velmora", "Đặt làm ảnh bìa")
            enabled: header.detail.coverEnabled
            opacity: enabled ? 1 : 0.4
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Chọn đúng 1 ảnh")
            onClicked: header.detail.coverFromPicked()
        }
        PillButton {
            objectName: "removeButton"
            visible: header.detail.picking && header.plain && header.detail.live
            symbol: "trash"
            destructive: header.detail.pickedCount > 0
            text: header.detail.removeText
            enabled: header.detail.removeEnabled
            opacity: enabled ? 1 : 0.4
            onClicked: header.detail.removePicked()
        }
        DoneButton { visible: header.detail.picking }
    }

    ColumnLayout {
        id: stack
        visible: header.stacked
        width: header.width
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            Title {}
            Item { Layout.fillWidth: true }
            Text {
                objectName: "selectAllButton"
                visible: header.detail.picking
                text: header.detail.selectAllText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.accent
                TapHandler { onTapped: header.detail.selectAll() }
            }
            DoneButton { visible: header.detail.picking }
            PickButton { visible: !header.detail.picking && header.detail.hasPhotos }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            visible: header.detail.picking && (header.plain || header.saving || header.sharing)
            PickTile {
                objectName: "saveTile"
                Layout.fillWidth: true
                visible: header.saving
                symbol: "checkmark"
                title: header.detail.saveText
                prominent: true
                enabled: header.detail.saveEnabled
                onClicked: header.detail.savePicked()
            }
            PickTile {
                objectName: "shareTile"
                Layout.fillWidth: true
                visible: header.sharing
                symbol: "person.crop.rectangle.badge.plus"
                title: qsTranslate("Velmora", "Link riêng")
                prominent: header.detail.pickedCount > 0
                enabled: header.detail.pickedCount > 0
                onClicked: header.detail.shareFromPicked()
            }
            PickTile {
                objectName: "faceTile"
                Layout.fillWidth: true
                visible: header.detail.faceOffered
                symbol: "face.smiling"
                title: header.detail.faceShortText
                enabled: !header.detail.faceBusy
                onClicked: header.detail.pickByFace()
            }
            PickTile {
                objectName: "coverTile"
                Layout.fillWidth: true
                visible: header.plain
                symbol: "photo.on.rectangle"
                title: qsTranslate("Velmora", "Ảnh bìa")
                enabled: header.detail.coverEnabled
                onClicked: header.detail.coverFromPicked()
            }
            PickTile {
                objectName: "removeTile"
                Layout.fillWidth: true
                visible: header.plain && header.detail.live
                symbol: "trash"
                title: header.detail.removeTileText
                destructive: true
                enabled: header.detail.removeEnabled
                onClicked: header.detail.removePicked()
            }
        }
        RowLayout {
            spacing: 8
            visible: !header.detail.picking && header.detail.heartsFilterShown
            HeartsPicker {}
        }
    }
}
