import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The project's album of edited photos: on its own, its counts and links; beside the live album,
// the older album whose photos move into the live one before it is deleted.
Item {
    id: root
    required property PhotoCatalog catalog
    required property Uploads uploads
    required property Navigation navigation
    property string projectId: ""
    readonly property DeliveredSectionState delivered: deliveredState
    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    implicitHeight: deliveredState.shown === DeliveredSectionState.Nothing ? 0 : section.implicitHeight
    visible: deliveredState.shown !== DeliveredSectionState.Nothing

    DeliveredSectionState {
        id: deliveredState
        objectName: "deliveredState"
        catalog: root.catalog
        uploads: root.uploads
        navigation: root.navigation
        projectId: root.projectId
    }

    InspectorSection {
        id: section
        objectName: "deliveredSection"
        width: root.width
        title: deliveredState.shown === DeliveredSectionState.Old ? QT_TRANSLATE_NOOP("Velmora", "Album cũ “Ảnh đã chỉnh”")
                                                                  : QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chỉnh")
        systemImage: deliveredState.shown === DeliveredSectionState.Old ? "rectangle.stack.badge.minus" : "sparkles"

        ColumnLayout {
            width: section.width - 2 * section.sideInset
            spacing: 8

            Text {
                objectName: "deliveredCounts"
                visible: deliveredState.shown === DeliveredSectionState.Edited
                text: deliveredState.counts
                textFormat: Text.PlainText
                font.pixelSize: Math.round(root.ui(12))
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                objectName: "deliveredOldText"
                Layout.fillWidth: true
                visible: deliveredState.shown === DeliveredSectionState.Old
                text: qsTranslate("Velmora", "Phiên chụp này còn một album thứ hai trên Nimbra (") + deliveredState.oldCount
                      + qsTranslate("Velmora", " ảnh). Từ nay ảnh chỉnh vào album của phiên chụp.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(root.ui(11))
                color: Theme.secondary
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: LinkActions.withoutScheme(deliveredState.guestLink)
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: Math.round(root.ui(10.5))
                    color: Theme.text
                }
                IconButton {
                    objectName: "deliveredCopyGuest"
                    visible: deliveredState.shown === DeliveredSectionState.Edited
                    systemImage: "doc.on.doc"
                    help: QT_TRANSLATE_NOOP("Velmora", "Chép link cho khách tải ảnh đã chỉnh")
                    onClicked: deliveredState.copyGuestLink()
                }
                IconButton {
                    objectName: "deliveredOpen"
                    systemImage: "arrow.up.forward.square"
                    help: deliveredState.shown === DeliveredSectionState.Old ? QT_TRANSLATE_NOOP("Velmora", "Mở album cũ như khách thấy")
                                                                             : QT_TRANSLATE_NOOP("Velmora", "Mở album như khách thấy")
                    enabled: LinkActions.canOpen(deliveredState.guestLink)
                    onClicked: deliveredState.openGuestLink()
                }
            }
            PillButton {
                objectName: "deliveredCopySelection"
                visible: deliveredState.shown === DeliveredSectionState.Edited
                fill: root.roomy
                symbol: "heart"
                text: qsTranslate("Velmora", "Chép link chọn ảnh ♥")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("Velmora", "Link để khách thả tim chọn ảnh trong album ảnh đã chỉnh")
                onClicked: deliveredState.copySelectionLink()
            }
            Text {
                Layout.fillWidth: true
                visible: deliveredState.shown === DeliveredSectionState.Edited
                text: qsTranslate("Velmora", "Xuất thêm ảnh, bật “Gửi lên sau khi xuất” › Nimbra để thêm hoặc thay ảnh trong album này.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(root.ui(10.5))
                color: Theme.secondary
            }
            PillButton {
                objectName: "deliveredMove"
                visible: deliveredState.shown === DeliveredSectionState.Old && deliveredState.oldOnly > 0
                prominent: true
                symbol: "arrow.right.square"
                text: qsTranslate("Velmora", "Chuyển ") + deliveredState.oldOnly + qsTranslate("Velmora", " ảnh sang album phiên chụp")
                enabled: !deliveredState.moving
                onClicked: deliveredState.moveToLiveAlbum()
            }
            Text {
                objectName: "deliveredMoving"
                visible: deliveredState.shown === DeliveredSectionState.Old && deliveredState.oldOnly === 0 && deliveredState.moving
                text: qsTranslate("Velmora", "Đang chuyển ảnh sang album phiên chụp…")
                textFormat: Text.PlainText
                font.pixelSize: Math.round(root.ui(11))
                color: Theme.accent
            }
            Text {
                id: doneText
                objectName: "deliveredDone"
                visible: deliveredState.shown === DeliveredSectionState.Old && deliveredState.oldOnly === 0 && !deliveredState.moving
                text: qsTranslate("Velmora", "Ảnh đã có đủ trong album phiên chụp.")
                textFormat: Text.PlainText
                font.pixelSize: Math.round(root.ui(11))
                color: Theme.success
            }
            PillButton {
                objectName: "deliveredDelete"
                visible: doneText.visible
                destructive: true
                symbol: "trash"
                text: qsTranslate("Velmora", "Xoá album cũ…")
                onClicked: deleteQuestion.open()
            }
        }
    }

    Popup {
        id: deleteQuestion
        objectName: "deliveredDeleteQuestion"
        modal: true
        anchors.centerIn: Overlay.overlay
        width: 340
        padding: 16
        background: Rectangle { color: Theme.window; radius: 12; border.width: 1; border.color: Theme.stroke }
        ColumnLayout {
            width: parent.width
            spacing: 10
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Velmora", "Xoá album cũ “Ảnh đã chỉnh” trên Nimbra?")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Velmora", "Link cũ của album này sẽ không mở được nữa. Gửi khách link (mã QR) của album phiên chụp.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.secondary
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                PillButton {
                    objectName: "deliveredDeleteCancel"
                    text: qsTranslate("Velmora", "Hủy")
                    onClicked: deleteQuestion.close()
                }
                PillButton {
                    objectName: "deliveredDeleteConfirm"
                    destructive: true
                    text: qsTranslate("Velmora", "Xoá album cũ")
                    onClicked: {
                        deleteQuestion.close();
                        deliveredState.deleteOldAlbum();
                    }
                }
            }
        }
    }
}
