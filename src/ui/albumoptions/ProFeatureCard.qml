import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.AlbumOptions

// One album option as an illustrated card: picture, title with a switch, one sentence, and extra
// content (the PIN field) under it. A click anywhere on the card flips the option.
Item {
    id: card
    required property int art
    required property string title  // a translation key
    required property string detail
    required property bool isOn
    default property alias extra: extraContent.data
    signal toggled(bool on)

    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    implicitHeight: stack.implicitHeight + 20

    Rectangle {
        objectName: "cardBackground"
        anchors.fill: parent
        radius: 12
        color: Theme.withAlpha(Theme.panelRaised, card.isOn ? 0.95 : 0.55)
        border.width: card.isOn ? 1.5 : 1
        border.color: card.isOn ? Theme.withAlpha(Theme.accent, 0.8) : Theme.stroke
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }

    MouseArea {
        objectName: "cardHit"
        anchors.fill: parent
        onClicked: card.toggled(!card.isOn)
    }

    ColumnLayout {
        id: stack
        x: 10
        y: 10
        width: card.width - 20
        spacing: 8

        ProFeatureArt {
            Layout.fillWidth: true
            Layout.preferredHeight: 84
            kind: card.art
            on: card.isOn
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: qsTranslate("Velmora", card.title)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(card.ui(12.5))
                font.weight: Font.DemiBold
            }
            Switch {
                objectName: "cardSwitch"
                Layout.leftMargin: 4
                checked: card.isOn
                scale: card.roomy ? 1 : 0.8
                onToggled: card.toggled(checked)
            }
        }
        Text {
            objectName: "cardDetail"
            Layout.fillWidth: true
            text: card.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(card.ui(10.5))
        }
        Item {
            id: extraContent
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
    }
}
