pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// Simple or professional interface: two sides around a switch, following the stored level.
RowLayout {
    id: root
    objectName: "uiLevelToggle"
    property real fontSize: 13
    spacing: 10

    Onboarding { id: onboarding }

    component Side: AbstractButton {
        id: side
        property string symbol
        property bool on: false
        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
        contentItem: Item {}
        SymbolLabel {
            id: face
            anchors.fill: parent
            symbol: side.symbol
            symbolSize: root.fontSize
            text: side.text
            color: side.on ? Theme.text : Theme.tertiary
            font.family: Theme.fontFamily
            font.pixelSize: root.fontSize
            font.weight: side.on ? Font.DemiBold : Font.Normal
            minimumScale: 0.8
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
    }

    Side {
        objectName: "basicSide"
        symbol: "wand.and.stars"
        text: qsTr("Đơn giản")
        on: onboarding.basic
        onClicked: onboarding.setUILevel("basic")
    }
    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
    Switch {
        objectName: "levelSwitch"
        checked: !onboarding.basic
        palette.highlight: Theme.accent
        Accessible.name: qsTr("Giao diện chuyên nghiệp")
        onToggled: onboarding.setUILevel(checked ? "pro" : "basic")
    }
    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
    Side {
        objectName: "proSide"
        symbol: "slider.horizontal.3"
        text: qsTr("Chuyên nghiệp")
        on: !onboarding.basic
        onClicked: onboarding.setUILevel("pro")
    }
}
