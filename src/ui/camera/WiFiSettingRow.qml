pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// One camera setting of the session panel: its title, its value as a menu of the allowed values
// (plain text without any), and minus and plus that step it.
RowLayout {
    id: row
    required property RemoteSettingsModel settings
    required property string settingId
    required property string title
    required property string value
    required property bool hasOptions
    required property bool canStep
    readonly property bool roomy: Environment.roomy

    objectName: "wifiSettingRow_" + settingId
    spacing: 6

    RemoteSettingOptions {
        id: options
        settings: row.settings
        settingId: row.settingId
    }

    component StepButton: Item {
        id: stepButton
        required property string symbol
        required property int by
        objectName: "step" + (by < 0 ? "Minus" : "Plus") + "_" + row.settingId
        enabled: row.canStep
        implicitWidth: row.roomy ? 40 : 18
        implicitHeight: row.roomy ? 40 : 22
        opacity: enabled ? 1 : 0.35
        Symbol {
            anchors.centerIn: parent
            symbol: stepButton.symbol
            size: row.roomy ? 16 : 11
            color: Theme.text
        }
        TapHandler { onTapped: options.step(stepButton.by) }
    }

    Text {
        Layout.preferredWidth: row.roomy ? 112 : 92
        text: row.title
        textFormat: Text.PlainText
        color: row.hasOptions ? Theme.text : Theme.secondary
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: font.pixelSize * 0.8
        font.family: Theme.fontFamily
        font.pixelSize: row.roomy ? 16 : 11.5
    }
    Rectangle {
        objectName: "wifiSettingValue_" + row.settingId
        Layout.fillWidth: true
        implicitHeight: row.roomy ? 40 : 24
        radius: 5
        color: row.hasOptions ? Theme.panelRaised
                              : Qt.rgba(Theme.canvas.r, Theme.canvas.g, Theme.canvas.b, 0.6)
        Text {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: row.hasOptions ? Theme.text : Theme.secondary
            font.family: Theme.monoFontFamily
            font.pixelSize: row.roomy ? 16 : 12
            font.weight: Font.Medium
        }
        TapHandler {
            enabled: row.hasOptions
            onTapped: menu.popup()
        }
        Menu {
            id: menu
            objectName: "wifiSettingMenu_" + row.settingId
            Repeater {
                model: options
                delegate: MenuItem {
                    id: option
                    required property int index
                    required property string label
                    required property bool current
                    objectName: "wifiOption_" + row.settingId + "_" + index
                    text: label
                    indicator: Symbol {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: option.current
                        symbol: "checkmark"
                        color: Theme.text
                    }
                    leftPadding: 28
                    onTriggered: options.apply(index)
                }
            }
        }
    }
    StepButton { symbol: "minus"; by: -1 }
    StepButton { symbol: "plus"; by: 1 }
}
