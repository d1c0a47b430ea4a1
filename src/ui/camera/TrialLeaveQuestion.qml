import QtQuick
import QtQuick.Controls
import Velmora.Kit

// Asked when the photographer leaves the camera remote with test shots: make a shooting session
// of them, throw the local copies away (the camera's card keeps the pictures), or keep shooting.
Dialog {
    id: question
    objectName: "trialLeaveQuestion"
    required property int count
    signal create
    signal discard

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 14
    closePolicy: Popup.CloseOnEscape
    title: qsTr("Tạo phiên chụp với %n ảnh này?", "", count)
    background: Rectangle {
        color: Theme.panelRaised
        radius: 10
        border.color: Theme.stroke
    }
    header: Text {
        text: question.title
        padding: 14
        bottomPadding: 0
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.bold: true
    }
    Text {
        width: parent.width
        text: qsTr("Tạo: ảnh thử thành ảnh đầu tiên của phiên chụp mới. Bỏ: xoá bản tạm trên thiết bị này, ảnh gốc vẫn còn trên thẻ nhớ.")
        wrapMode: Text.WordWrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    footer: Column {
        spacing: 8
        padding: 12
        PillButton {
            objectName: "trialCreate"
            width: question.availableWidth
            prominent: true
            text: qsTr("Tạo phiên chụp")
            onClicked: {
                question.close();
                question.create();
            }
        }
        PillButton {
            objectName: "trialDiscard"
            width: question.availableWidth
            destructive: true
            text: qsTr("Bỏ %n ảnh thử", "", question.count)
            onClicked: {
                question.close();
                question.discard();
            }
        }
        PillButton {
            objectName: "trialKeepShooting"
            width: question.availableWidth
            text: qsTr("Chụp thử tiếp")
            onClicked: question.close()
        }
    }
}
