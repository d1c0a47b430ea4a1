import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Inspector

// The inspector's bottom row: reset the whole edit, save it as a preset (named in a small
// dialog) and sync it to other photos.
Item {
    id: footer
    required property InspectorState inspector

    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8
        PillButton {
            objectName: "resetAllButton"
            text: qsTr("Đặt lại")
            onClicked: footer.inspector.resetAll()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Bỏ mọi chỉnh sửa của ảnh này (%1)").arg(KeyNames.shortcut("Ctrl+Alt+R"))
            ToolTip.delay: 700
        }
        PillButton {
            objectName: "savePresetButton"
            text: qsTr("Lưu preset")
            onClicked: {
                (naming.contentItem as TextField).text = footer.inspector.proposedPresetName
                naming.open()
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Lưu chỉnh sửa của ảnh này thành preset")
            ToolTip.delay: 700
        }
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "syncButtonFooter"
            symbol: "arrow.triangle.2.circlepath"
            text: footer.inspector.syncLabel
            prominent: footer.inspector.syncProminent
            onClicked: footer.inspector.openSync()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Đồng bộ chỉnh sửa của ảnh này: chọn đồng bộ gì và vào những ảnh nào")
            ToolTip.delay: 700
        }
    }

    Dialog {
        id: naming
        objectName: "presetNaming"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Lưu preset")
        width: 320
        background: Rectangle {
            radius: 12
            color: Theme.panel
            border.width: 1
            border.color: Theme.stroke
        }
        header: Text {
            padding: 16
            bottomPadding: 4
            text: naming.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        contentItem: TextField {
            objectName: "presetNameField"
            placeholderText: qsTr("Tên preset")
            font.family: Theme.fontFamily
            onAccepted: naming.accept()
        }
        footer: Row {
            padding: 12
            spacing: 8
            layoutDirection: Qt.RightToLeft
            PillButton {
                objectName: "presetNameSave"
                text: qsTr("Lưu")
                prominent: true
                onClicked: naming.accept()
            }
            PillButton {
                objectName: "presetNameCancel"
                text: qsTr("Hủy")
                onClicked: naming.reject()
            }
        }
        onAccepted: footer.inspector.savePreset((naming.contentItem as TextField).text)
    }
}
