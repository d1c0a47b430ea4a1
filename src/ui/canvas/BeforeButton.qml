import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Canvas

// Hold to see the photo without edits, let go to see the edited photo again. A circle with an
// icon on the phone layout, else a labelled capsule.
Item {
    id: button
    required property EditToolState editTools
    property bool iconOnly: false
    readonly property bool showing: hold.pressed

    implicitWidth: iconOnly ? 40 : row.implicitWidth + 20
    implicitHeight: iconOnly ? 40 : row.implicitHeight + 12

    BeforePress {
        id: hold
        editTools: button.editTools
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.iconOnly ? Qt.rgba(0, 0, 0, hold.pressed ? 0.6 : 0.35)
                               : hold.pressed ? Theme.accent : Theme.panelRaised
    }
    Symbol {
        visible: button.iconOnly
        anchors.centerIn: parent
        symbol: "rectangle.lefthalf.inset.filled"
        size: 16
        weight: Font.Medium
        color: "white"
    }
    Row {
        id: row
        visible: !button.iconOnly
        anchors.centerIn: parent
        spacing: 5
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: hold.pressed ? "eye.fill" : "eye"
            size: 10
            weight: Font.Bold
            color: "white"
        }
        Text {
            objectName: "beforeButtonText"
            anchors.verticalCenter: parent.verticalCenter
            text: hold.pressed ? qsTr("ĐANG XEM ẢNH GỐC") : qsTr("TRƯỚC")
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: hold.press()
        onReleased: hold.release()
        onCanceled: hold.cancel()
        Accessible.name: qsTr("Giữ để xem ảnh gốc")
        ToolTip.visible: containsMouse && !pressed
        ToolTip.text: qsTr("Giữ để xem ảnh gốc, thả ra để quay lại ảnh đã chỉnh (hoặc giữ phím %1 / %2)")
                          .arg("\\").arg(KeyNames.key("Space"))
        ToolTip.delay: 700
    }
}
