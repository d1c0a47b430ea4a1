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
            // The roles are the platform dialog helper's, which Qt 6.4's type files do not give DialogButtonBox.
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
        }
        Button {
            objectName: "restartLater"
            text: "Để sau / Later"
            // The roles are the platform dialog helper's, which Qt 6.4's type files do not give DialogButtonBox.
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
        }
    }

    onAccepted: dialog.language.restart()

    Connections {
        target: dialog.language
        function onRestartOffered() { dialog.open() }
    }
}
