import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.AlbumOptions

// The options of a new cloud album: how long it stays on Nimbra, and the four option cards. Edits
// go to `options`, which the form owns.
ColumnLayout {
    id: fields
    required property LiveAlbumOptionsModel options

    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    spacing: 6

    // Wraps in a narrow panel instead of running past its right edge.
    Flow {
        objectName: "keepRow"
        Layout.fillWidth: true
        spacing: 6
        Text {
            height: keep.height
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("Velmora", "Giữ ảnh trên Nimbra")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(fields.ui(11.5))
        }
        ComboBox {
            id: keep
            objectName: "keepDays"
            model: KeepDaysModel { id: keepDays }
            textRole: "label"
            valueRole: "days"
            currentIndex: keepDays.rowOf(fields.options.days)
            displayText: keepDays.label(fields.options.days)
            implicitContentWidthPolicy: ComboBox.WidestText
            font.pixelSize: Math.round(fields.ui(11.5))
            onActivated: index => fields.options.days = keepDays.daysAt(index)
        }
        Text {
            height: keep.height
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("Velmora", "rồi tự xoá")
            textFormat: Text.PlainText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(fields.ui(11.5))
        }
    }

    ProFeatureGrid {
        objectName: "optionCards"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight

        ProFeatureCard {
            objectName: "fullCard"
            art: ProFeatureKind.FullSize
            title: QT_TRANSLATE_NOOP("Velmora", "Ảnh full size để in")
            detail: qsTranslate("Velmora", "Khách tải bản gốc nét để in ảnh lớn.")
            isOn: fields.options.full
            onToggled: on => fields.options.full = on
        }
        ProFeatureCard {
            objectName: "pinCard"
            art: ProFeatureKind.Pin
            title: QT_TRANSLATE_NOOP("Velmora", "Mã PIN")
            detail: qsTranslate("Velmora", "Khách nhập mã 4–6 số mới xem được album; mã in trên thẻ QR.")
            isOn: fields.options.usePin
            onToggled: on => fields.options.usePin = on
            PinField {
                objectName: "pinField"
                visible: fields.options.usePin
                width: parent ? parent.width : implicitWidth
                text: fields.options.pin
                onTextEdited: fields.options.pin = text
            }
        }
        ProFeatureCard {
            objectName: "facesCard"
            art: ProFeatureKind.Selfie
            title: QT_TRANSLATE_NOOP("Velmora", "Tìm bằng selfie")
            detail: qsTranslate("Velmora", "Khách chụp selfie, trang lọc ra ảnh có mình. Selfie không rời điện thoại khách.")
            isOn: fields.options.faces
            onToggled: on => fields.options.faces = on
        }
        ProFeatureCard {
            objectName: "requestsCard"
            art: ProFeatureKind.Request
            title: QT_TRANSLATE_NOOP("Velmora", "Khách gửi yêu cầu")
            detail: qsTranslate("Velmora", "Khách xem bản watermark, chọn ảnh rồi gửi yêu cầu; bạn duyệt mới nhận ảnh đủ chất lượng.")
            isOn: fields.options.requests
            onToggled: on => fields.options.requests = on
        }
    }
}
