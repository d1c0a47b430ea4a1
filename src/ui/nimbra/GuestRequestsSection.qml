pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The requests tab: the guests' requests, new first, each with its photos, its answer and its
// menu of printing, list edits and declining. Names and notes are the guests' own plain text.
ColumnLayout {
    id: section
    objectName: "guestRequests"
    required property AlbumDetailState detail
    signal turnOn()

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ColumnLayout {
            spacing: 1
            RowLayout {
                spacing: 6
                Text {
                    text: qsTranslate("Velmora", "Yêu cầu của khách")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Rectangle {
                    objectName: "newRequestsBadge"
                    visible: section.detail.newRequestsText !== ""
                    implicitWidth: badgeText.implicitWidth + 14
                    implicitHeight: badgeText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.accent2
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: section.detail.newRequestsText
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(10.5)
                        font.bold: true
                        color: "white"
                    }
                }
            }
            Text {
                text: section.detail.requestsOn
                      ? qsTranslate("Velmora", "Khách xem bản có watermark, chọn ♥ lấy ảnh hoặc 🖨 in rồi gửi kèm tên")
                      : qsTranslate("Velmora", "Đang tắt · khách tải ảnh tự do qua link khách mời")
                textFormat: Text.PlainText
                font.pixelSize: Math.round(10.5)
                color: Theme.secondary
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        PillButton {
            objectName: "turnOnRequests"
            visible: !section.detail.requestsOn
            symbol: "slider.horizontal.3"
            text: qsTranslate("Velmora", "Bật")
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Velmora", "Chỉnh sửa album › Khách gửi yêu cầu lấy ảnh")
            onClicked: section.turnOn()
        }
    }

    Text {
        objectName: "noRequests"
        visible: section.detail.requestsOn && requestList.count === 0
        text: qsTranslate("Velmora", "Chưa có yêu cầu nào. Khách quét mã QR của album để chọn ảnh.")
        textFormat: Text.PlainText
        font.pixelSize: Math.round(11.5)
        color: Theme.secondary
    }

    Repeater {
        id: requestList
        model: section.detail.requestRows
        delegate: Rectangle {
            id: row
            objectName: "request-" + row.requestId
            required property string requestId
            required property string name
            required property string note
            required property string meta
            required property int status
            required property string statusText
            required property string printText
            required property bool busy
            required property ThumbStrip thumbs
            readonly property bool fresh: row.status === GuestRequestRows.New

            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 20
            radius: 10
            color: Theme.withAlpha(Theme.panelRaised, 0.5)
            border.width: 1
            border.color: row.fresh ? Theme.withAlpha(Theme.accent2, 0.6) : "transparent"
            opacity: row.status === GuestRequestRows.Declined ? 0.6 : 1

            function menuSections() {
                const state = section.detail;
                const first = [];
                if (row.printText !== "")
                    first.push(MenuActions.entry({ title: row.printText, icon: "printer", enabled: !state.printing,
                                                   action: function() { state.printRequest(row.requestId) } }));
                first.push(MenuActions.entry({ title: qsTranslate("Velmora", "Sửa ảnh in"), icon: "printer.dotmatrix",
                                               action: function() { state.editRequestPhotos(row.requestId, "p") } }));
                first.push(MenuActions.entry({ title: qsTranslate("Velmora", "Sửa ảnh lấy"), icon: "heart",
                                               action: function() { state.editRequestPhotos(row.requestId, "h") } }));
                if (!row.fresh) return [first];
                return [first, [MenuActions.entry({ title: qsTranslate("Velmora", "Từ chối…"), icon: "xmark",
                                                    role: "destructive",
                                                    action: function() { state.askDeclineRequest(row.requestId) } })]];
            }

            ColumnLayout {
                id: content
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 2
                        Text {
                            objectName: "requestName"
                            Layout.fillWidth: true
                            text: row.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: Math.round(13.5)
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        Text {
                            text: row.meta
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(10.5)
                            color: Theme.secondary
                        }
                        Text {
                            objectName: "requestNote"
                            visible: row.note !== ""
                            Layout.fillWidth: true
                            text: "“" + row.note + "”"
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            font.italic: true
                            color: Theme.secondary
                        }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: statusLabel.implicitWidth + 14
                        implicitHeight: statusLabel.implicitHeight + 4
                        radius: height / 2
                        color: row.fresh ? Theme.accent2 : Theme.panelRaised
                        Text {
                            id: statusLabel
                            objectName: "requestStatus"
                            anchors.centerIn: parent
                            text: row.statusText
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.bold: true
                            color: row.fresh ? "white" : row.status === GuestRequestRows.Accepted ? Theme.success : Theme.secondary
                        }
                    }
                }
                RequestThumbs {
                    Layout.fillWidth: true
                    thumbs: row.thumbs
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    PillButton {
                        objectName: "acceptRequest"
                        visible: row.fresh
                        prominent: true
                        symbol: "checkmark.circle"
                        text: qsTranslate("Velmora", "Chấp nhận, tạo link")
                        onClicked: section.detail.acceptRequest(row.requestId)
                    }
                    PillButton {
                        objectName: "requestLink"
                        visible: row.status === GuestRequestRows.Accepted
                        prominent: true
                        symbol: "qrcode"
                        text: qsTranslate("Velmora", "Link & mã QR")
                        onClicked: section.detail.showRequestLink(row.requestId)
                    }
                    Item { Layout.fillWidth: true }
                    AppMenuButton {
                        objectName: "requestMenu"
                        title: row.name
                        sections: row.menuSections
                        ToolTip.visible: hovered
                        ToolTip.text: qsTranslate("Velmora", "Thao tác khác")
                        label: Rectangle {
                            implicitWidth: Environment.touchIcons ? 44 : 34
                            implicitHeight: Environment.touchIcons ? 44 : 30
                            radius: 7
                            color: Theme.panelRaised
                            BusyIndicator {
                                anchors.centerIn: parent
                                visible: row.busy
                                running: visible
                                width: 18
                                height: 18
                            }
                            SymbolLabel {
                                anchors.centerIn: parent
                                visible: !row.busy
                                symbol: "ellipsis"
                                symbolSize: 15
                                symbolWeight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }
}
