import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A trash sheet's own question before it deletes for good: the title and message as composed
// (album and link names among them, shown as typed), the destructive button, and "Hủy". Escape,
// "Hủy" or closing it some other way answers no.
Dialog {
    id: question
    objectName: "trashQuestion"
    property string questionTitle
    property string message
    property string button
    property bool asking: false
    signal approved()
    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 420
    padding: 14
    topPadding: 8
    closePolicy: Popup.CloseOnEscape
    onAskingChanged: asking ? open() : close()
    onRejected: question.dismissed()
    background: Rectangle {
        color: Theme.panelRaised
        radius: 10
        border.color: Theme.stroke
        border.width: 1
    }
    header: Text {
        objectName: "trashQuestionTitle"
        text: question.questionTitle
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.bold: true
        wrapMode: Text.WordWrap
        padding: 14
        bottomPadding: 0
    }
    Text {
        objectName: "trashQuestionMessage"
        width: parent.width
        text: question.message
        textFormat: Text.PlainText
        color: Theme.secondary
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        padding: 12
        PillButton {
            objectName: "trashQuestionConfirm"
            destructive: true
            text: question.button
            onClicked: question.approved()
        }
        PillButton {
            objectName: "trashQuestionCancel"
            text: qsTr("Hủy")
            onClicked: question.reject()
        }
    }
}
