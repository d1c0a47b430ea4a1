import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit

// How much of the Nimbra quota is used: the photo bar, the full-size bar when the account has
// such a quota, and a warning line once the photo quota is full.
ColumnLayout {
    id: view
    required property nimbraUsage usage
    property bool showTitle: true
    spacing: 5

    component UsageBar: ColumnLayout {
        id: usageBar
        required property double value
        required property bool warning
        required property string caption
        Layout.fillWidth: true
        spacing: 2
        ProgressBar {
            id: bar
            objectName: "usageBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: usageBar.value
            readonly property color tint: usageBar.warning ? Theme.warning : Theme.accent
            background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.withAlpha(Theme.text, 0.12) }
            contentItem: Item {
                implicitHeight: 4
                Rectangle {
                    objectName: "usageFill"
                    width: bar.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: bar.tint
                }
            }
        }
        Text {
            objectName: "usageCaption"
            text: usageBar.caption
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            color: Theme.secondary
        }
    }

    SymbolLabel {
        objectName: "usageTitle"
        visible: view.showTitle
        Layout.alignment: Qt.AlignLeft
        symbol: "icloud"
        symbolSize: 11.5
        text: "Nimbra"
        font.pixelSize: Math.round(11.5)
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "usageLoading"
        visible: !view.usage.known
        text: qsTranslate("Velmora", "Đang tải…")
        textFormat: Text.PlainText
        font.pixelSize: Math.round(10.5)
        color: Theme.secondary
    }
    UsageBar {
        objectName: "photoBar"
        visible: view.usage.known
        value: view.usage.photoValue
        warning: view.usage.photoWarning
        caption: view.usage.photoCaption
    }
    UsageBar {
        objectName: "fullBar"
        visible: view.usage.hasFullBar
        value: view.usage.fullValue
        warning: view.usage.fullWarning
        caption: view.usage.fullCaption
    }
    Text {
        objectName: "usageFullLine"
        Layout.fillWidth: true
        visible: text !== ""
        text: view.usage.fullLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(10.5)
        color: Theme.warning
    }
}
