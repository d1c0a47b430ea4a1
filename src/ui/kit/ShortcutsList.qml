pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit

// The keyboard shortcuts, in groups. Titles and descriptions are translation keys (context
// "Velmora"); shortcuts are named by KeyNames, single culling keys are shown as they are.
Column {
    id: root
    ShortcutGroups { id: shortcutGroups }

    padding: 16
    spacing: 12

    Row {
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "keyboard"
            size: 13
            color: heading.color
        }
        Text {
            id: heading
            objectName: "shortcutsHeading"
            text: qsTranslate("Velmora", "Phím tắt")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }

    Repeater {
        model: shortcutGroups.groups
        delegate: Column {
            id: group
            required property string title
            required property RowsModel shortcuts
            required property int index
            objectName: "shortcutGroup" + group.index
            spacing: 5
            Text {
                objectName: "shortcutGroupTitle"
                text: qsTranslate("Velmora", group.title).toUpperCase()
                textFormat: Text.PlainText
                color: Theme.tertiary
                font.family: Theme.fontFamily
                font.pixelSize: 11   // 10.5 points, rounded
                font.weight: Font.DemiBold
            }
            Repeater {
                model: group.shortcuts
                delegate: Row {
                    id: shortcutRow
                    required property string keys
                    required property string description
                    objectName: "shortcutRow"
                    spacing: 10
                    Item {
                        objectName: "shortcutKeyColumn"
                        width: 160   // "Ctrl+Z / Ctrl+Shift+Z" fits
                        height: cap.height
                        anchors.verticalCenter: parent.verticalCenter
                        KeyCap { id: cap; key: shortcutRow.keys }
                    }
                    Text {
                        objectName: "shortcutDescription"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Velmora", shortcutRow.description)
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 12   // 11.5 points, rounded
                    }
                }
            }
        }
    }
}
