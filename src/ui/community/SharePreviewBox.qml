import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// The share forms' preview: the current photo with what is shared, a spinner while it renders,
// else a placeholder; the before / after switch and its note below.
Column {
    id: box
    required property CommunityShareForm form
    property string placeholderSymbol: "photo"
    property string note
    spacing: 8

    Rectangle {
        objectName: "previewBox"
        width: box.width
        height: width / 0.8
        radius: 12
        color: Theme.panelRaised
        border.color: Theme.stroke
        clip: true
        Image {
            objectName: "previewImage"
            anchors.fill: parent
            visible: box.form.includePreview && box.form.previewURL !== ""
            source: visible ? box.form.previewURL : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: box.form.rendering && box.form.previewURL === ""
            running: visible
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 6
            visible: !box.form.rendering && (!box.form.includePreview || box.form.previewURL === "")
            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: box.placeholderSymbol
                size: 26
                color: Theme.secondary
            }
            Text {
                objectName: "previewPlaceholder"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: box.form.includePreview ? qsTr("Chọn một ảnh để tạo ảnh xem trước") : qsTr("Không kèm ảnh xem trước")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }
    CheckBox {
        objectName: "includePreview"
        text: qsTr("Kèm ảnh trước / sau")
        checked: box.form.includePreview
        onToggled: box.form.includePreview = checked
        font.pixelSize: 12
    }
    Text {
        width: box.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: box.note
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
}
