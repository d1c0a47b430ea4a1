import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Shell

// The offer to restart after a language change. Its texts read the same in both languages.
Dialog {
    id: dialog
    objectName: "restartDialog"

    required property AppLanguage language

    modal: true
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape

    Label {
        text: "Khởi động lại để đổi ngôn ngữ?\nRestart to change the language?"
    }

    footer: DialogButtonBox {
        Button {
            objectName: "restartNow"
            text: "Khởi động lại / Restart"
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "restartLater"
            text: "Để sau / Later"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    onAccepted: dialog.language.restart()

    Connections {
        target: dialog.language
        function onRestartOffered() { dialog.open() }
    }
}
