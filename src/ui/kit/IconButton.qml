import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Kit

// The square symbol button of toolbars and bars. `help` is a translation key (context "Velmora").
T.AbstractButton {
    id: root
    property string systemImage
    property string help
    property bool active: false

    readonly property bool touch: Environment.touchIcons
    readonly property string toolTipText: qsTranslate("Velmora", help)

    hoverEnabled: true
    implicitWidth: touch ? 44 : 28
    implicitHeight: touch ? 44 : 26

    contentItem: Item {}
    background: Rectangle {
        objectName: "iconButtonFrame"
        anchors.centerIn: parent
        width: root.touch ? 32 : 28
        height: root.touch ? 40 : 26
        radius: root.touch ? 8 : 6
        color: root.active ? Theme.accentSoft : root.hovered ? Theme.hover : "transparent"
        Symbol {
            anchors.centerIn: parent
            symbol: root.systemImage
            size: root.touch ? 16 : 13
            color: Theme.text
        }
    }

    ToolTip.visible: hovered && help !== ""
    ToolTip.text: toolTipText
    ToolTip.delay: 700
}
