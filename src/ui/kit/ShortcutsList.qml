pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit

// The keyboard shortcuts, in groups. Titles and descriptions are translation keys (context
// "Velmora"); shortcuts are named by KeyNames, single culling keys are shown as they are.
Column {
    id: root
    // Several shortcuts of one row, in Qt's portable form, named for display.
    function named(...shortcuts) { return shortcuts.map(s => KeyNames.shortcut(s)).join(" / ") }

    readonly property var standardGroups: [
        { title: QT_TRANSLATE_NOOP("Velmora", "Di chuyển"), keys: [
            ["G", QT_TRANSLATE_NOOP("Velmora", "Trang ảnh của dự án")],
            ["E", QT_TRANSLATE_NOOP("Velmora", "Chỉnh sửa ảnh đang chọn")],
            [KeyNames.key("Left") + " " + KeyNames.key("Right"), QT_TRANSLATE_NOOP("Velmora", "Ảnh trước / ảnh sau")],
            [named("Ctrl+Shift+0"), QT_TRANSLATE_NOOP("Velmora", "Danh sách dự án")],
            [named("Ctrl+N"), QT_TRANSLATE_NOOP("Velmora", "Dự án mới")],
            [named("Ctrl+I"), QT_TRANSLATE_NOOP("Velmora", "Nhập ảnh")] ] },
        { title: QT_TRANSLATE_NOOP("Velmora", "Chọn lọc"), keys: [
            ["P / X / U", QT_TRANSLATE_NOOP("Velmora", "Chọn / loại / bỏ cờ")],
            ["1–5", QT_TRANSLATE_NOOP("Velmora", "Số sao (0 bỏ sao)")],
            ["6–9", QT_TRANSLATE_NOOP("Velmora", "Nhãn màu")],
            [named("Ctrl+Alt+A"), QT_TRANSLATE_NOOP("Velmora", "Chọn tất cả ảnh")] ] },
        { title: QT_TRANSLATE_NOOP("Velmora", "Chỉnh sửa"), keys: [
            [KeyNames.key("Space"), QT_TRANSLATE_NOOP("Velmora", "Giữ để xem ảnh gốc")],
            [named("Ctrl+Z", "Ctrl+Shift+Z"), QT_TRANSLATE_NOOP("Velmora", "Hoàn tác / làm lại")],
            [named("Ctrl+C", "Ctrl+V"), QT_TRANSLATE_NOOP("Velmora", "Sao chép / dán chỉnh sửa")],
            [named("Ctrl+Shift+S"), QT_TRANSLATE_NOOP("Velmora", "Đồng bộ sang ảnh đã chọn")],
            [named("Ctrl+Alt+R"), QT_TRANSLATE_NOOP("Velmora", "Đặt lại ảnh này")],
            ["J", QT_TRANSLATE_NOOP("Velmora", "Cảnh báo cháy sáng")],
            [named("Ctrl+0", "Ctrl+=", "Ctrl+-"), QT_TRANSLATE_NOOP("Velmora", "Vừa khung / phóng to / thu nhỏ")],
            [named("Alt+1", "Alt+2", "Alt+3"), QT_TRANSLATE_NOOP("Velmora", "So sánh: tắt / kéo trượt / cạnh nhau")] ] },
        { title: QT_TRANSLATE_NOOP("Velmora", "Xuất & chụp"), keys: [
            [named("Ctrl+E"), QT_TRANSLATE_NOOP("Velmora", "Xuất ảnh")],
            [named("Ctrl+Return"), QT_TRANSLATE_NOOP("Velmora", "Chụp (máy ảnh có dây)")],
            [named("Ctrl+Shift+T"), QT_TRANSLATE_NOOP("Velmora", "Bảng chụp có dây")] ] }
    ]
    property var groups: standardGroups

    padding: 16
    spacing: 12

    Row {
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "keyboard"
            size: 13
            color: heading.color
        }
        Text {
            id: heading
            objectName: "shortcutsHeading"
            text: qsTranslate("Velmora", "Phím tắt")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }

    Repeater {
        model: root.groups
        delegate: Column {
            id: group
            required property var modelData
            required property int index
            objectName: "shortcutGroup" + index
            spacing: 5
            Text {
                objectName: "shortcutGroupTitle"
                text: qsTranslate("Velmora", group.modelData.title).toUpperCase()
                textFormat: Text.PlainText
                color: Theme.tertiary
                font.family: Theme.fontFamily
                font.pixelSize: 11   // 10.5 points, rounded
                font.weight: Font.DemiBold
            }
            Repeater {
                model: group.modelData.keys
                delegate: Row {
                    id: shortcutRow
                    required property var modelData
                    objectName: "shortcutRow"
                    spacing: 10
                    Item {
                        objectName: "shortcutKeyColumn"
                        width: 160   // "Ctrl+Z / Ctrl+Shift+Z" fits
                        height: cap.height
                        anchors.verticalCenter: parent.verticalCenter
                        KeyCap { id: cap; key: shortcutRow.modelData[0] }
                    }
                    Text {
                        objectName: "shortcutDescription"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Velmora", shortcutRow.modelData[1])
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 12   // 11.5 points, rounded
                    }
                }
            }
        }
    }
}
