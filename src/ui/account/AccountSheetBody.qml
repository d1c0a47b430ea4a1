import QtQuick
import Velmora.Kit

// The account sheet's page: its title and "Xong" over the account screen the host makes, which
// is built only while `active`.
Item {
    id: body
    property Component content: null
    property bool active: false
    signal done

    Text {
        anchors.verticalCenter: doneButton.verticalCenter
        text: qsTr("Tôi")
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    PillButton {
        id: doneButton
        objectName: "accountSheetDone"
        anchors.right: parent.right
        text: qsTr("Xong")
        onClicked: body.done()
    }
    ComponentLoader {
        objectName: "phoneMeSlot"
        anchors.top: doneButton.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        active: body.active
        sourceComponent: body.content
    }
}
