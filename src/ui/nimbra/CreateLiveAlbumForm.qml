import QtQuick
import QtQuick.Layouts
import Velmora.AlbumOptions
import Velmora.Kit
import Velmora.Nimbra

// A project without a live album: one sentence on what it does, its options, and the create
// button. The new album lands in the project; the panel then shows it instead of this form.
ColumnLayout {
    id: form
    required property Uploads uploads
    required property string projectId
    readonly property CreateLiveAlbumState state: formState

    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    spacing: 10

    CreateLiveAlbumState {
        id: formState
        objectName: "createLiveAlbumState"
        uploads: form.uploads
        projectId: form.projectId
    }
    Component.onCompleted: formState.start()

    Text {
        Layout.fillWidth: true
        text: qsTranslate("Velmora", "Mỗi ảnh chụp xong tự lên Nimbra (bản 2048px). Khách mời quét QR để xem và tải ảnh, cô dâu chú rể chọn ảnh bằng link riêng.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(form.ui(10.5))
    }

    LiveAlbumOptionsFields {
        Layout.fillWidth: true
        options: formState.options
    }

    PillButton {
        objectName: "createLiveAlbum"
        prominent: true
        symbol: "qrcode"
        text: formState.creating ? qsTranslate("Velmora", "Đang tạo…") : qsTranslate("Velmora", "Tạo album & mã QR")
        enabled: formState.canCreate
        onClicked: formState.create()
    }
}
