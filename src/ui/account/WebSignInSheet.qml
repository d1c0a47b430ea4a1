import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// Approves a sign-in on the web app by the pair code the web page shows. Alone it has its own
// close button; `embedded` in another screen's navigation it has none.
Rectangle {
    id: root
    objectName: "webSignInSheet"
    required property AuthManager auth
    property bool embedded: false
    signal dismiss

    readonly property alias approval: approval
    readonly property bool done: approval.phase === WebSignInState.Done

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 34
    color: Theme.panel

    WebSignInState {
        id: approval
        objectName: "webSignInState"
        auth: root.auth
    }

    component Step: RowLayout {
        id: step
        property int number
        property string text
        Layout.fillWidth: true
        spacing: 10
        Rectangle {
            Layout.alignment: Qt.AlignTop
            width: 22
            height: 22
            radius: 11
            color: Theme.accent
            Text {
                anchors.centerIn: parent
                text: step.number
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: parent.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }

    ColumnLayout {
        id: column
        x: 22
        y: 12
        width: parent.width - 44
        spacing: 16

        Item {
            visible: !root.embedded
            Layout.fillWidth: true
            implicitHeight: 44
            AbstractButton {
                objectName: "webSignInClose"
                anchors.right: parent.right
                width: 44
                height: 44
                onClicked: root.dismiss()
                contentItem: Item {}
                background: Rectangle {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.panelRaised
                    Symbol {
                        anchors.centerIn: parent
                        symbol: "xmark"
                        size: 13
                        weight: Font.Bold
                        color: Theme.secondary
                    }
                }
            }
        }
        Symbol {
            objectName: "webSignInIcon"
            Layout.alignment: Qt.AlignHCenter
            symbol: root.done ? "checkmark.circle.fill" : "laptopcomputer.and.iphone"
            size: 44
            color: root.done ? Theme.success : Theme.accent
        }
        Text {
            objectName: "webSignInTitle"
            Layout.alignment: Qt.AlignHCenter
            text: root.done ? qsTr("Đã đăng nhập trên web") : qsTr("Đăng nhập trên máy tính")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        ColumnLayout {
            visible: !root.done
            Layout.fillWidth: true
            spacing: 8
            Step {
                number: 1
                text: qsTr("Mở %1 hoặc %2 trên máy tính").arg(ServicePages.webAppHost + "/albums").arg(ServicePages.crewHost)
            }
            Step { number: 2; text: qsTr("Trang web hiện mã QR và mã chữ") }
            Step { number: 3; text: qsTr("Quét mã QR bằng nút dưới đây (hoặc nhập mã)") }
        }
        RowLayout {
            visible: !root.done
            Layout.fillWidth: true
            spacing: 10
            TextField {
                id: codeField
                objectName: "pairCodeField"
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                placeholderText: "ABC-123"
                placeholderTextColor: Theme.tertiary
                horizontalAlignment: Text.AlignHCenter
                leftPadding: 12
                rightPadding: 12
                color: Theme.text
                font.family: Theme.monoFontFamily
                font.pixelSize: 20
                font.weight: Font.Bold
                text: approval.code
                onTextEdited: approval.code = text
                onAccepted: approval.approve()   // starts nothing unless the button could
                background: Rectangle { radius: 12; color: Theme.panelRaised }
            }
            PillButton {
                objectName: "approveButton"
                text: qsTr("Xác nhận")
                enabled: approval.canApprove
                onClicked: approval.approve()
            }
        }
        Text {
            objectName: "webSignInMessage"
            visible: approval.phase === WebSignInState.Failed
            Layout.fillWidth: true
            text: approval.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        PillButton {
            objectName: "webSignInDone"
            visible: root.done
            Layout.alignment: Qt.AlignHCenter
            prominent: true
            text: qsTr("Xong")
            onClicked: root.dismiss()
        }
    }
}
