import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// Shares one of the user's imported LUTs: the LUT, name, description,
// tags, the preview, then sign-in or the share button.
Item {
    id: view
    objectName: "communityLUTShareForm"
    required property CommunityLUTShareState form
    property string formTitle: qsTr("Chia sẻ LUT")
    property string privacyNote: qsTr("File .cube được tải lên (tối đa khoảng 33 điểm). Người tải về có ngay trong LUT màu › Đã tải về.")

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
                placeholderSymbol: "cube"
                note: qsTr("Ảnh đang chọn chưa chỉnh và sau khi áp LUT (tối đa 2048 px). Chỉ bật khi bạn được phép chia sẻ ảnh này.")
            }
            Column {
                width: content.wide ? Math.min(440, Math.max(320, content.width - 280)) : content.width
                spacing: 12
                CommunityFormField {
                    width: parent.width
                    visible: view.form.choices.length > 0
                    caption: qsTr("LUT")
                    ComboBox {
                        objectName: "lutPicker"
                        width: parent.width
                        model: (view.form.source === "" ? [{ value: "", title: qsTr("Chọn LUT…") }] : []).concat(view.form.choices)
                        textRole: "title"
                        valueRole: "value"
                        currentIndex: Math.max(0, indexOfValue(view.form.source))
                        onActivated: view.form.source = currentValue
                    }
                }
                SymbolLabel {
                    objectName: "noLUTs"
                    width: parent.width
                    visible: view.form.loaded && view.form.choices.length === 0
                    symbol: "cube"
                    text: qsTr("Chưa có LUT nào của bạn. Nhập file .cube ở LUT màu › Đã nhập rồi chia sẻ.")
                    color: Theme.secondary
                    font.pixelSize: 12
                    minimumScale: 0.5
                }
                CommunityFormField {
                    width: parent.width
                    caption: qsTr("Tên LUT")
                    TextField {
                        objectName: "shareTitle"
                        width: parent.width
                        placeholderText: qsTr("Ví dụ: Film ấm Kodak")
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
                        placeholderText: qsTr("film, ấm, cưới")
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
