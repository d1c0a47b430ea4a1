pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// When the photos of a session are exported and sent: two option cards over `autoExport` of the
// import settings. `large` only scales the sizes.
ColumnLayout {
    id: picker
    objectName: "exportTimingPicker"
    required property Importer importer
    property bool large: false
    Layout.fillWidth: true
    spacing: large ? 10 : 6

    ExportTimingState {
        id: timing
        importer: picker.importer
    }

    component Option: Rectangle {
        id: option
        required property bool value
        required property string symbol
        required property string title
        required property string hint
        property string warning
        readonly property bool selected: timing.autoExport === value
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * padding
        readonly property real padding: picker.large ? 16 : 10
        radius: picker.large ? 14 : 8
        color: selected ? Theme.withAlpha(Theme.accent, 0.12) : Theme.withAlpha(Theme.panelRaised, 0.5)
        border.width: selected ? 1.5 : 1
        border.color: selected ? Theme.accent : Theme.stroke
        Accessible.role: Accessible.RadioButton
        Accessible.name: title
        Accessible.checked: selected

        RowLayout {
            id: column
            x: option.padding
            y: option.padding
            width: option.width - 2 * option.padding
            spacing: 12
            Symbol {
                Layout.alignment: Qt.AlignTop
                symbol: option.selected ? "largecircle.fill.circle" : "circle"
                size: picker.large ? 20 : 15
                color: option.selected ? Theme.accent : Theme.secondary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 6
                    Symbol {
                        symbol: option.symbol
                        size: picker.large ? 16 : 12
                        color: Theme.text
                    }
                    Text {
                        text: option.title
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: picker.large ? 17 : 13
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: option.hint
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: picker.large ? 14 : 11
                }
                RowLayout {
                    visible: option.warning !== ""
                    Layout.fillWidth: true
                    spacing: 6
                    Symbol {
                        Layout.alignment: Qt.AlignTop
                        symbol: "lightbulb"
                        size: picker.large ? 13 : 10
                        color: Theme.warning
                    }
                    Text {
                        Layout.fillWidth: true
                        text: option.warning
                        color: Theme.warning
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: picker.large ? 13 : 10
                    }
                }
            }
        }
        TapHandler { onTapped: timing.autoExport = option.value }
    }

    Option {
        objectName: "timingAsShot"
        value: true
        symbol: "bolt.fill"
        title: qsTr("Ngay khi chụp")
        hint: qsTr("Mỗi tấm tự chỉnh, tự xuất và gửi đi luôn.")
        warning: qsTr("Điện thoại chậm hoặc nóng máy: nên chọn Sau buổi chụp")
    }
    Option {
        objectName: "timingAfterShoot"
        value: false
        symbol: "clock"
        title: qsTr("Sau buổi chụp")
        hint: qsTr("Máy chỉ nhận ảnh và chỉnh, chụp mượt. Chụp xong chọn ảnh rồi Xuất.")
    }
}
