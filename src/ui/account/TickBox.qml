import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// A tick box with its text: the box, the text and the gap between them invert `checked`; links
// in the text open in the browser instead.
Item {
    id: root
    property bool checked: false
    property string text
    signal toggled

    implicitWidth: 300
    implicitHeight: Math.max(box.implicitHeight, label.implicitHeight)

    MouseArea {
        objectName: "tickArea"
        anchors.fill: parent
        onClicked: { root.checked = !root.checked; root.toggled() }
    }
    Symbol {
        id: box
        objectName: "tickBox"
        symbol: root.checked ? "checkmark.square.fill" : "square"
        size: 22
        color: root.checked ? Theme.accent : Theme.secondary
    }
    Text {
        id: label
        objectName: "tickText"
        x: box.width + 10
        width: root.width - x
        text: root.text
        textFormat: Text.StyledText
        linkColor: Theme.accent
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 13
        onLinkActivated: link => ServicePages.open(link)
        // Clicks on a link go to it; elsewhere they fall through to the tick area.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
