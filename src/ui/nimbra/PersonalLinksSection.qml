pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The private links tab: each guest's own link and QR code with only their photos, the three
// steps while there is none, and per link its QR code, copy, photo edit and deletion.
ColumnLayout {
    id: section
    objectName: "personalLinks"
    required property AlbumDetailState detail

    spacing: 10

    component GuideStep: RowLayout {
        id: step
        property int number
        property string text
        spacing: 10
        Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 1; color: Theme.accent2 }
            }
            Text {
                anchors.centerIn: parent
                text: String(step.number)
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
        }
        Text {
            Layout.fillWidth: true
            text: step.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(12.5)
            color: Theme.text
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ColumnLayout {
            spacing: 1
            Text {
                objectName: "linksTitle"
                text: section.detail.linksTitle
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                text: qsTranslate("Velmora", "Mỗi khách một link và mã QR, chỉ thấy ảnh của mình")
                textFormat: Text.PlainText
                font.pixelSize: Math.round(10.5)
                color: Theme.secondary
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        PillButton {
            objectName: "newShare"
            prominent: true
            symbol: "person.crop.rectangle.badge.plus"
            text: qsTranslate("Velmora", "Tạo link riêng")
            enabled: section.detail.hasPhotos
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Chọn ảnh của một khách (hoặc chọn theo khuôn mặt), rồi tạo link và mã QR cho khách đó")
            onClicked: section.detail.newShare()
        }
    }

    Rectangle {
        objectName: "linksGuide"
        visible: shareList.count === 0
        Layout.fillWidth: true
        implicitHeight: steps.implicitHeight + 28
        radius: 12
        color: Theme.withAlpha(Theme.panelRaised, 0.5)
        ColumnLayout {
            id: steps
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
            GuideStep { number: 1; text: qsTranslate("Velmora", "Chọn ảnh của một khách: bấm từng ảnh, hoặc Chọn theo khuôn mặt") }
            GuideStep { number: 2; text: qsTranslate("Velmora", "Đặt tên khách, bấm Tạo link riêng") }
            GuideStep { number: 3; text: qsTranslate("Velmora", "Đưa mã QR cho khách quét, hoặc gửi link") }
        }
    }

    Repeater {
        id: shareList
        model: section.detail.linkRows
        delegate: Rectangle {
            id: row
            objectName: "share-" + row.shareId
            required property string shareId
            required property string title
            required property string countText
            required property ThumbStrip thumbs

            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 16
            radius: 10
            color: Theme.withAlpha(Theme.panelRaised, 0.5)

            function menuSections() {
                const state = section.detail;
                return [[MenuActions.entry({ title: qsTranslate("Velmora", "Mã QR"), icon: "qrcode",
                                             action: function() { state.openShare(row.shareId) } }),
                         MenuActions.entry({ title: qsTranslate("Velmora", "Chép link"), icon: "link",
                                             action: function() { state.copyShareLink(row.shareId) } }),
                         MenuActions.entry({ title: qsTranslate("Velmora", "Sửa ảnh"), icon: "checkmark.circle",
                                             action: function() { state.editSharePhotos(row.shareId) } })],
                        [MenuActions.entry({ title: qsTranslate("Velmora", "Xoá link…"), icon: "trash", role: "destructive",
                                             action: function() { state.askDeleteShare(row.shareId) } })]];
            }
            AppContextMenu {
                anchors.fill: parent
                title: row.title
                sections: row.menuSections
            }

            ColumnLayout {
                id: content
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        Text {
                            objectName: "shareTitle"
                            Layout.fillWidth: true
                            text: row.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: Math.round(12.5)
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        Text {
                            text: row.countText
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(10.5)
                            color: Theme.secondary
                        }
                        TapHandler { onTapped: section.detail.openShare(row.shareId) }
                    }
                    AppMenuButton {
                        objectName: "shareMenu"
                        title: row.title
                        sections: row.menuSections
                        ToolTip.visible: hovered
                        ToolTip.text: qsTranslate("Velmora", "Mã QR, chép link, sửa ảnh, xoá link")
                        label: Rectangle {
                            implicitWidth: Environment.touchIcons ? 44 : 32
                            implicitHeight: Environment.touchIcons ? 44 : 32
                            radius: width / 2
                            color: Theme.panelRaised
                            SymbolLabel {
                                anchors.centerIn: parent
                                symbol: "ellipsis"
                                symbolSize: Environment.touchIcons ? 15 : 12
                                symbolWeight: Font.Bold
                            }
                        }
                    }
                }
                RequestThumbs {
                    Layout.fillWidth: true
                    thumbs: row.thumbs
                    marks: false
                    TapHandler { onTapped: section.detail.editSharePhotos(row.shareId) }
                }
            }
        }
    }
}
