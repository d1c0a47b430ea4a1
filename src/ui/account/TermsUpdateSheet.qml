pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// Asks a signed-in user to accept the new terms: a text to read to its end, the e-mail news
// choice and "Đồng ý". There is no other way out; the gate removes it once accepted.
Rectangle {
    id: root
    objectName: "termsUpdateSheet"
    required property AccountState account
    property bool readToEnd: false
    // Preset from the account each time the notice is shown.
    property bool emailNews: account.signedIn && account.emailNews === true

    implicitWidth: 520
    implicitHeight: 600
    color: Theme.panel

    // The end marker's bottom edge in the visible region; within a point of its height counts.
    // Measured after the next frame, when every positioner has placed its items.
    property bool measurePending: true
    function checkEnd() {
        measurePending = true
        if (Window.window) Window.window.requestUpdate()
    }
    Connections {
        target: root.Window.window
        enabled: root.measurePending && !root.readToEnd
        function onFrameSwapped() {
            root.measurePending = false
            root.measureEnd()
        }
    }
    function measureEnd() {
        if (readToEnd || flick.height <= 0 || marker.y <= 0) return   // not laid out yet
        const markerBottom = marker.mapToItem(flick, 0, marker.height).y
        if (markerBottom <= flick.height + 1) readToEnd = true
    }

    // A titled list of bullet lines; the lines are its children, made with it (no repeater), so the
    // text is complete the first time it is placed.
    component Section: Column {
        id: section
        property string title
        width: textColumn.width
        spacing: 8
        Text {
            text: section.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
    }
    component Bullet: Row {
        id: line
        property string text
        width: textColumn.width
        spacing: 8
        Text {
            id: bullet
            text: "•"
            color: Theme.accent
            font.pixelSize: 13
        }
        Text {
            width: line.width - bullet.width - 8
            text: line.text
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    component LinkText: Text {
        property url page
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ServicePages.open(parent.page)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: flick
            objectName: "termsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: textColumn.height + 48
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            onContentYChanged: root.checkEnd()
            onHeightChanged: root.checkEnd()
            onContentHeightChanged: root.checkEnd()

            // A positioner, not a layout: texts wrap at their final width before they are placed,
            // so the first placement of the end marker is already the true one.
            Column {
                id: textColumn
                x: 24
                y: 24
                width: flick.width - 48
                spacing: 14

                Text {
                    width: textColumn.width
                    text: qsTr("Điều khoản đã được cập nhật")
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }
                Text {
                    width: textColumn.width
                    text: qsTr("Velmora đã cập nhật Điều khoản sử dụng và Chính sách quyền riêng tư. Với tài khoản hiện có, phiên bản mới áp dụng từ ngày 17/12/2026.")
                    wrapMode: Text.WordWrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Section {
                    title: qsTr("Điều khoản sử dụng")
                    Bullet { text: qsTr("Ảnh và dữ liệu của khách bạn đưa lên Nimbra (kể cả tìm ảnh bằng selfie): bạn quyết định và xin sự đồng ý của người trong ảnh; Velmora chỉ lưu và xoá theo lệnh của bạn.") }
                    Bullet { text: qsTr("Thêm cách gửi góp ý, khiếu nại và thời hạn trả lời. Tài khoản dành cho người từ 16 tuổi.") }
                }
                Section {
                    title: qsTr("Chính sách quyền riêng tư")
                    Bullet { text: qsTr("Email giới thiệu tính năng và ưu đãi chỉ gửi khi bạn bật trong Tài khoản & dịch vụ.") }
                    Bullet { text: qsTr("Dữ liệu của bạn được xử lý qua các dịch vụ bên ngoài: nhà cung cấp lưu trữ web, Apple, Google, dịch vụ gửi email và một số dịch vụ khác; dữ liệu có thể được lưu ngoài Việt Nam.") }
                    Bullet { text: qsTr("Quyền của bạn: xem, tải về, sửa, xoá dữ liệu, rút lại đồng ý, khiếu nại.") }
                }
                Text {
                    width: textColumn.width
                    text: qsTr("Cách Velmora xử lý ảnh không thay đổi: ảnh vẫn chỉnh trên máy của bạn, không dùng để huấn luyện AI, không bán hay chia sẻ.")
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }
                Row {
                    spacing: 16
                    LinkText { text: qsTr("Điều khoản sử dụng"); page: ServicePages.terms }
                    LinkText { text: qsTr("Chính sách quyền riêng tư"); page: ServicePages.privacy }
                }
                Text {
                    width: textColumn.width
                    text: qsTr("Không đồng ý? Bạn có thể ngừng dùng và xoá tài khoản trong Tài khoản & dịch vụ › Xoá tài khoản và toàn bộ dữ liệu.")
                    wrapMode: Text.WordWrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Item {
                    id: marker
                    objectName: "termsEndMarker"
                    width: textColumn.width
                    implicitHeight: 1
                    onYChanged: root.checkEnd()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            spacing: 10

            TickBox {
                objectName: "termsNewsBox"
                Layout.fillWidth: true
                checked: root.emailNews
                onToggled: root.emailNews = checked
                text: qsTr("Nhận email về tính năng mới và ưu đãi của Velmora (không bắt buộc, huỷ bất cứ lúc nào).")
            }
            PillButton {
                objectName: "acceptTermsButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                prominent: true
                text: qsTr("Đồng ý")
                font.pixelSize: 16
                font.weight: Font.DemiBold
                enabled: root.readToEnd
                opacity: root.readToEnd ? 1 : 0.5
                onClicked: root.account.acceptTerms(root.emailNews)
            }
            Text {
                objectName: "termsHint"
                visible: !root.readToEnd
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Kéo xuống cuối để đồng ý")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
    }
}
