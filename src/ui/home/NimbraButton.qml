import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Home

// The header's way to the album manager: the storage warning and the hearts of new picks.
PillButton {
    id: button
    required property Navigation navigation
    readonly property NimbraButtonState buttonState: nimbraState

    NimbraButtonState {
        id: nimbraState
        objectName: "nimbraButtonState"
        navigation: button.navigation
    }

    contentItem: Row {
        spacing: 6
        Symbol {
            objectName: "nimbraButtonSymbol"
            anchors.verticalCenter: parent.verticalCenter
            symbol: nimbraState.nearlyFull ? "exclamationmark.icloud" : "icloud"
            size: 13
            color: nimbraState.nearlyFull ? Theme.warning : Theme.text
        }
        Text {
            objectName: "nimbraButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "Nimbra"
            color: nimbraState.nearlyFull ? Theme.warning : Theme.text
            font: button.font
        }
        Rectangle {
            objectName: "nimbraButtonNew"
            anchors.verticalCenter: parent.verticalCenter
            visible: nimbraState.hasNew
            width: childrenRect.width + 12
            height: childrenRect.height + 2
            radius: height / 2
            color: Theme.accent2
            Text {
                anchors.centerIn: parent
                text: nimbraState.newText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
            }
        }
    }
    onClicked: nimbraState.open()
    ToolTip.visible: hovered
    ToolTip.text: nimbraState.help
    ToolTip.delay: 700
}
