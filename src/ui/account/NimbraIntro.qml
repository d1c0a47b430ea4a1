pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// What delivery through Nimbra gives the guests: the picture, then four lines on the benefits.
ColumnLayout {
    id: root
    objectName: "nimbraIntro"
    spacing: 14

    NimbraIntroScene {
        objectName: "nimbraIntroScene"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        symbolFamily: Symbols.fontFamily
        qrGlyph: Symbols.glyph("qrcode")
        arrowGlyph: Symbols.glyph("arrow.right")
        textFamily: Theme.fontFamily
        accent: Theme.accent
        accent2: Theme.accent2
        danger: Theme.danger
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 9
        Repeater {
            model: ListModel {
                ListElement { icon: "qrcode"; text: qsTr("In thẻ QR có tên cô dâu chú rể, đặt ở bàn tiệc") }
                ListElement { icon: "iphone"; text: qsTr("Khách quét là xem và tải ảnh, không cần cài app") }
                ListElement { icon: "person.crop.square"; text: qsTr("Khách chụp một tấm selfie là tìm thấy ảnh có mình") }
                ListElement { icon: "calendar.badge.clock"; text: qsTr("Album tự xoá đúng ngày bạn chọn") }
            }
            delegate: RowLayout {
                id: point
                required property string icon
                required property string text
                Layout.fillWidth: true
                spacing: 0
                Symbol {
                    Layout.preferredWidth: 22
                    Layout.alignment: Qt.AlignTop
                    symbol: point.icon
                    size: 14
                    color: Theme.accent
                }
                Text {
                    Layout.fillWidth: true
                    text: point.text
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }
        }
    }
}
