import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// The welcome and consent screen of a new account: agree to the terms (required), opt in to
// e-mail news, and start on the professional interface.
Rectangle {
    id: root
    objectName: "uiLevelChooser"
    required property AccountState account
    property bool agreed: false
    property bool emailNews: false

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 48
    color: Theme.panel
    radius: 12

    Onboarding {
        id: onboarding
        auth: root.account.auth
    }

    function link(url, title) {
        return url.toString() === "" ? title : "<a href=\"" + url + "\">" + title + "</a>"
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: qsTr("Chào mừng đến với Velmora")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Trước khi bắt đầu, vui lòng đọc và đồng ý với điều khoản bên dưới.")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        TickBox {
            objectName: "agreeBox"
            Layout.fillWidth: true
            Layout.topMargin: 4
            checked: root.agreed
            onToggled: root.agreed = checked
            text: qsTr("Tôi đồng ý với %1 và %2, gồm việc app tự gửi báo cáo lỗi và thống kê sử dụng ẩn danh (không ảnh, không tài khoản).")
                  .arg(root.link(ServicePages.terms, qsTr("Điều khoản sử dụng")))
                  .arg(root.link(ServicePages.privacy, qsTr("Chính sách quyền riêng tư")))
        }
        TickBox {
            objectName: "newsBox"
            Layout.fillWidth: true
            checked: root.emailNews
            onToggled: root.emailNews = checked
            text: qsTr("Nhận email về tính năng mới và ưu đãi của Velmora (không bắt buộc, huỷ bất cứ lúc nào).")
        }
        PillButton {
            objectName: "startButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            prominent: true
            fill: true
            text: qsTr("Bắt đầu")
            font.pixelSize: 16
            enabled: root.agreed
            opacity: root.agreed ? 1 : 0.5
            onClicked: onboarding.start(root.agreed, root.emailNews)
        }
    }
}
