import QtQuick
import Velmora.Kit

// The placeholder of an empty list or page. `title` and `message` are translation keys (context
// "Velmora"); the actions (normally one or two buttons) go inside as children.
Item {
    id: root
    property string systemImage
    property string title
    property string message
    default property alias actions: actionRow.data

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, root.width - 48)
        spacing: 10

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
            height: 84 + 4
            Rectangle {
                objectName: "emptyStateCircle"
                width: 84
                height: 84
                radius: 42
                color: Theme.withAlpha(Theme.accent, 0.1)
                GradientSymbol {
                    anchors.centerIn: parent
                    symbol: root.systemImage
                    size: 40
                }
            }
        }
        Text {
            objectName: "emptyStateTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, column.width)
            text: qsTranslate("Velmora", root.title)
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "emptyStateMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.message !== ""
            width: Math.min(implicitWidth, 380, column.width)
            text: qsTranslate("Velmora", root.message)
            textFormat: Text.PlainText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: actionRow.children.length > 0
            width: actionRow.implicitWidth
            height: actionRow.implicitHeight + 6
            Row {
                id: actionRow
                objectName: "emptyStateActions"
                y: 6
                spacing: 8
            }
        }
    }
}
