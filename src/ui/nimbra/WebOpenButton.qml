import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// "Xem trên web": opens the web app's albums page signed in; the arrow's menu copies the plain
// management link.
RowLayout {
    id: row
    required property WebOpenState web
    property bool fill: false
    spacing: 2

    PillButton {
        objectName: "webOpen"
        Layout.fillWidth: row.fill
        fill: row.fill
        symbol: "globe"
        text: row.web?.label ?? ""
        ToolTip.visible: hovered
        ToolTip.text: row.web?.tip ?? ""
        onClicked: row.web.open()
    }
    PillButton {
        objectName: "webMenuButton"
        symbol: "chevron.down"
        text: ""
        onClicked: webMenu.popup()
        Menu {
            id: webMenu
            objectName: "webMenu"
            MenuItem {
                objectName: "webCopy"
                text: qsTranslate("Velmora", "Chép link quản lý")
                onTriggered: row.web.copyLink()
            }
        }
    }
}
