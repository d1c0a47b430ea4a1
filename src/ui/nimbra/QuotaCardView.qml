import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The account's storage on Nimbra: a bar (a warning tint from 70 %), the counts and a hint.
ColumnLayout {
    id: card
    required property LiveShareSectionState panel
    spacing: 3

    ProgressBar {
        id: bar
        objectName: "quotaBar"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: card.panel.quotaValue
        readonly property color tint: card.panel.quotaWarning ? Theme.warning : Theme.accent
        background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.withAlpha(Theme.text, 0.12) }
        contentItem: Item {
            implicitHeight: 4
            Rectangle {
                objectName: "quotaFill"
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: bar.tint
            }
        }
    }
    Text {
        text: card.panel.quotaText
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Theme.secondary
    }
    Text {
        visible: text !== ""
        text: card.panel.quotaFullText
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Theme.secondary
    }
    Text {
        objectName: "quotaHint"
        Layout.fillWidth: true
        visible: text !== ""
        text: card.panel.quotaHint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.secondary
    }
}
