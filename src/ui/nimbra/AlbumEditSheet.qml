import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.AlbumOptions
import Velmora.Kit
import Velmora.Nimbra

// The settings of an album on the service: name, deletion date, PIN and, for a live album, selfie
// search and guest requests. The host fills `edit` (AlbumEditState.begin) before it opens the
// sheet; the sheet closes once every change was taken and stays open with the message otherwise.
Popup {
    id: sheet
    objectName: "albumEditSheet"
    readonly property AlbumEditState edit: editState

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 440
    padding: 18
    background: Rectangle { color: Theme.window; radius: 12; border.width: 1; border.color: Theme.stroke }

    AlbumEditState {
        id: editState
        objectName: "albumEditState"
        onSaved: sheet.close()
    }

    contentItem: ColumnLayout {
        spacing: 14

        Keys.onReturnPressed: editState.save()
        Keys.onEnterPressed: editState.save()

        Text {
            text: qsTranslate("Velmora", "Chỉnh sửa album")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Theme.text
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: qsTranslate("Velmora", "Tên album")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.secondary
            }
            TextField {
                objectName: "albumEditName"
                Layout.fillWidth: true
                text: editState.name
                placeholderText: qsTranslate("Velmora", "Tên album")
                color: Theme.text
                placeholderTextColor: Theme.tertiary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                selectByMouse: true
                background: Rectangle { radius: 7; color: Theme.panelRaised; border.width: 1; border.color: Theme.stroke }
                onTextEdited: editState.name = text
            }
        }
        RowLayout {
            spacing: 6
            Text {
                text: qsTranslate("Velmora", "Tự xoá")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.text
            }
            ComboBox {
                objectName: "albumEditKeep"
                model: editState.keepMenu
                textRole: "label"
                valueRole: "days"
                currentIndex: editState.keepMenu.rowOf(editState.days)
                implicitContentWidthPolicy: ComboBox.WidestText
                font.pixelSize: 12
                onActivated: index => editState.days = editState.keepMenu.daysAt(index)
            }
        }
        ProFeatureGrid {
            objectName: "albumEditCards"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight

            ProFeatureCard {
                objectName: "albumEditPinCard"
                art: ProFeatureKind.Pin
                title: QT_TRANSLATE_NOOP("Velmora", "Mã PIN")
                detail: qsTranslate("Velmora", "Khách nhập mã 4–6 số mới xem được album; mã in trên thẻ QR.")
                isOn: editState.usePin
                onToggled: on => editState.usePin = on
                PinField {
                    objectName: "albumEditPin"
                    visible: editState.usePin
                    width: parent ? parent.width : implicitWidth
                    text: editState.pin
                    onTextEdited: editState.pin = text
                }
            }
            ProFeatureCard {
                objectName: "albumEditFacesCard"
                visible: editState.live
                art: ProFeatureKind.Selfie
                title: QT_TRANSLATE_NOOP("Velmora", "Tìm bằng selfie")
                detail: editState.facesDetail
                isOn: editState.faces
                onToggled: on => editState.faces = on
            }
            ProFeatureCard {
                objectName: "albumEditRequestsCard"
                visible: editState.live
                art: ProFeatureKind.Request
                title: QT_TRANSLATE_NOOP("Velmora", "Khách gửi yêu cầu")
                detail: editState.requestsDetail
                isOn: editState.requests
                onToggled: on => editState.requests = on
            }
        }
        Text {
            objectName: "albumEditError"
            Layout.fillWidth: true
            visible: editState.error !== ""
            text: editState.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.warning
        }
        RowLayout {
            Layout.fillWidth: true
            PillButton {
                objectName: "albumEditCancel"
                text: qsTranslate("Velmora", "Hủy")
                onClicked: sheet.close()
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                objectName: "albumEditSpinner"
                visible: editState.saving
                running: visible
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
            }
            PillButton {
                objectName: "albumEditSave"
                prominent: true
                text: qsTranslate("Velmora", "Lưu")
                enabled: editState.canSave
                onClicked: editState.save()
            }
        }
    }
}
