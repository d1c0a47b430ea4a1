import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit

// The small sheet that asks for a preset's name, to save the current edit or rename a preset.
// The confirm button stays dimmed while the trimmed name is empty.
Popup {
    id: sheet
    objectName: "presetNameSheet"
    property string title
    property string button
    property string name
    signal done(string name)

    readonly property bool confirmable: name.trim().length > 0
    modal: true
    width: 360
    padding: 0
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.panel; radius: 16 }

    function save() {
        const trimmed = name.trim()
        if (trimmed.length === 0) return
        done(trimmed)
        close()
    }

    contentItem: ColumnLayout {
        spacing: 18
        Item { Layout.preferredHeight: 26 - 18 }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: sheet.title
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            color: Theme.text
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.preferredHeight: 50
            radius: 12
            color: Theme.panelRaised
            TextField {
                // Typing starts as soon as the sheet is open.
                readonly property bool sheetOpened: sheet.opened
                onSheetOpenedChanged: if (sheetOpened) forceActiveFocus()
                objectName: "presetNameField"
                anchors.fill: parent
                leftPadding: 14
                rightPadding: 14
                background: null
                color: Theme.text
                font.pixelSize: 16
                placeholderText: qsTr("Tên preset")
                text: sheet.name
                onTextEdited: sheet.name = text
                onAccepted: sheet.save()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.bottomMargin: 12
            spacing: 10
            AccentGradientRect {
                objectName: "presetNameConfirm"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                radius: 25
                enabled: sheet.confirmable
                opacity: sheet.confirmable ? 1 : 0.4
                Text {
                    anchors.centerIn: parent
                    text: sheet.button
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: "white"
                }
                TapHandler { enabled: sheet.confirmable; onTapped: sheet.save() }
            }
            Rectangle {
                objectName: "presetNameCancel"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                radius: 25
                color: Theme.panelRaised
                Text {
                    anchors.centerIn: parent
                    text: qsTr("Hủy")
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                TapHandler { onTapped: sheet.close() }
            }
        }
    }
}
