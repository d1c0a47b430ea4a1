import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The notice shown while the panel's project is not the one receiving camera shots, with the
// button that makes it the one. Takes no space otherwise.
Rectangle {
    id: target
    objectName: "sessionTarget"
    required property SessionPanelState panel
    readonly property bool roomy: Environment.roomy

    visible: panel.noticeShown
    implicitHeight: visible ? column.implicitHeight + 20 : 0
    radius: 8
    color: Theme.withAlpha(Theme.panelRaised, 0.55)

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: target.width - 20
        spacing: 6
        Text {
            objectName: "sessionTargetText"
            Layout.fillWidth: true
            text: target.panel.noticeText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: target.roomy ? 16 : 12
        }
        PillButton {
            objectName: "sessionTargetButton"
            prominent: true
            text: qsTr("Nhận ảnh chụp vào phiên này")
            onClicked: target.panel.receiveShots()
        }
    }
}
