import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// Shares the current photo's settings or one of the user's presets: source, name, description,
// tags, the preview, then sign-in or the share button.
Item {
    id: view
    objectName: "communityShareForm"
    required property CommunityShareState form
    property string formTitle: qsTr("Chia sẻ preset")
    property string privacyNote: qsTr("Chỉ thông số chỉnh sửa được tải lên, không có file ảnh gốc. LUT đang dùng được gửi kèm. Vị trí khuôn mặt đã gắn và ảnh nền riêng được loại bỏ.")

    CommunityFormHeader {
        id: header
        width: parent.width
        title: view.formTitle
        onBack: view.form.back()
    }
    Flickable {
        id: scroll
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 36
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Flow {
            id: content
            x: 18
            y: 18
            width: scroll.width - 36
            spacing: 20
            readonly property bool wide: width >= 260 + 20 + 320

            SharePreviewBox {
                width: content.wide ? 260 : Math.min(260, content.width)
                form: view.form
                note: qsTr("Ảnh đang chọn trước và sau khi áp preset (tối đa 2048 px), để người xem so sánh trước khi tải. Chỉ bật khi bạn được phép chia sẻ ảnh này.")
            }
            Column {
                width: content.wide ? Math.min(440, Math.max(320, content.width - 280)) : content.width
                spacing: 12
                CommunityFormField {
                    width: parent.width
                    caption: qsTr("Nguồn")
                    ComboBox {
                        objectName: "sourcePicker"
                        width: parent.width
                        model: view.form.sources
                        textRole: "title"
                        valueRole: "value"
                        currentIndex: Math.max(0, indexOfValue(view.form.source))
                        onActivated: view.form.source = currentValue
                    }
                }
                CommunityFormField {
                    width: parent.width
                    caption: qsTr("Tên preset")
                    TextField {
                        objectName: "shareTitle"
                        width: parent.width
                        placeholderText: qsTr("Ví dụ: Cưới Hàn Quốc da trong")
                        text: view.form.title
                        onTextEdited: view.form.title = text
                    }
                }
                CommunityFormField {
                    width: parent.width
                    caption: qsTr("Mô tả (không bắt buộc)")
                    Rectangle {
                        width: parent.width
                        height: 76
                        radius: 6
                        color: Theme.panelRaised
                        TextArea {
                            objectName: "shareDetails"
                            anchors.fill: parent
                            padding: 4
                            background: null
                            wrapMode: TextEdit.Wrap
                            color: Theme.text
                            font.pixelSize: 13
                            text: view.form.details
                            onTextChanged: view.form.details = text
                        }
                    }
                }
                CommunityFormField {
                    width: parent.width
                    caption: qsTr("Thẻ, cách nhau bằng dấu phẩy")
                    TextField {
                        objectName: "shareTags"
                        width: parent.width
                        placeholderText: qsTr("cưới, studio, da sáng")
                        text: view.form.tags
                        onTextEdited: view.form.tags = text
                    }
                }
                // A paragraph, wrapped at its own size: shrunk onto one line it could not be read.
                Row {
                    width: parent.width
                    spacing: 6
                    Symbol {
                        id: privacyIcon
                        symbol: "lock.shield"
                        size: 12
                        color: Theme.secondary
                    }
                    Text {
                        objectName: "sharePrivacy"
                        width: parent.width - privacyIcon.width - parent.spacing
                        text: view.privacyNote
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }
                Text {
                    objectName: "shareError"
                    width: parent.width
                    visible: view.form.error !== ""
                    text: view.form.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.warning
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                PillButton {
                    objectName: "shareSignIn"
                    width: parent.width
                    visible: !view.form.signedIn
                    prominent: true
                    fill: true
                    symbol: "person.crop.circle"
                    text: qsTr("Đăng nhập để chia sẻ")
                    enabled: view.form.signInEnabled
                    onClicked: view.form.signIn()
                }
                PillButton {
                    objectName: "shareSend"
                    width: parent.width
                    visible: view.form.signedIn
                    prominent: true
                    fill: true
                    symbol: "paperplane.fill"
                    text: view.form.busy ? qsTr("Đang chia sẻ…") : qsTr("Chia sẻ lên cộng đồng")
                    enabled: view.form.canShare
                    opacity: enabled ? 1 : 0.5
                    onClicked: view.form.share()
                }
            }
        }
    }
}
