import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// A light collapsible group for rarely used settings. Its open state is a user setting under
// `defaultsKey`, shared by every group with that key. `title` and `summary` are translation keys.
Column {
    id: root
    property string title
    property string summary
    property alias defaultsKey: openFlag.key
    default property alias content: body.data

    readonly property bool roomy: Environment.roomy
    readonly property bool open: openFlag.value
    function ui(size) { return Theme.ui(size, roomy); }

    spacing: roomy ? 12 : 8

    DefaultsFlag { id: openFlag }

    Item {
        id: toggle
        objectName: "advancedToggle"
        width: root.width
        implicitWidth: label.implicitWidth
        height: Math.max(root.roomy ? 52 : 32, label.implicitHeight)
        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("Velmora", root.title)
        Accessible.selected: root.open

        RowLayout {
            id: label
            anchors.fill: parent
            spacing: 10
            Symbol {
                Layout.preferredWidth: root.roomy ? 24 : 16
                symbol: "slider.horizontal.3"
                size: root.roomy ? 16 : 12
                color: Theme.secondary
            }
            Column {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    width: parent.width
                    text: qsTranslate("Velmora", root.title)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: root.roomy ? 16 : 12   // 11.5 points, rounded
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "advancedSummary"
                    width: parent.width
                    visible: !root.open && root.summary !== ""
                    text: qsTranslate("Velmora", root.summary)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: root.roomy ? 13 : 10   // 9.5 points, rounded
                }
            }
            Item { Layout.minimumWidth: 6 }
            Symbol {
                symbol: "chevron.right"
                size: root.roomy ? 14 : 10
                weight: Font.DemiBold
                color: Theme.secondary
                rotation: root.open ? 90 : 0
                Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: openFlag.toggle()
        }
    }

    Column {
        id: body
        objectName: "advancedBody"
        width: root.width
        visible: root.open
        spacing: root.spacing
    }
}
