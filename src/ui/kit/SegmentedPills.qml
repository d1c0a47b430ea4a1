pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The segmented control: pills on a rounded tray, the selected one filled with the accent.
// `options` holds {value, title, icon?} (titles already translated by the caller). A tap emits
// `picked` with the pill's value, also when it is selected already; the owner stores it in
// `selection`.
Rectangle {
    id: root
    property var selection
    property var options: []
    property bool fill: false
    readonly property bool roomy: Environment.roomy
    signal picked(var value)

    // The options as the rows of a list model (roles value, title and icon), made again whenever
    // the options change.
    ListModel { id: pills }
    function showOptions() {
        pills.clear()
        for (const option of root.options)
            pills.append({ value: option.value, title: option.title, icon: option.icon ?? "" })
    }
    onOptionsChanged: root.showOptions()
    Component.onCompleted: root.showOptions()

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    Layout.fillWidth: fill
    Layout.maximumWidth: fill ? Infinity : implicitWidth
    radius: 9
    color: Theme.panelRaised
    border.width: 1
    border.color: Theme.stroke

    Row {
        id: row
        x: 2
        y: 2
        spacing: 2
        readonly property real fillWidth: pills.count > 0
            ? (root.width - 4 - spacing * (pills.count - 1)) / pills.count : 0

        Repeater {
            model: pills
            delegate: Item {
                id: pill
                required property var value
                required property string title
                required property string icon
                required property int index
                readonly property bool selected: pill.value === root.selection

                objectName: "pill" + pill.index
                implicitWidth: content.implicitWidth + 20
                implicitHeight: root.roomy ? 34 : 26
                width: root.fill ? row.fillWidth : implicitWidth
                height: implicitHeight

                Rectangle {
                    anchors.fill: parent
                    radius: 7
                    color: pill.selected ? Theme.withAlpha(Theme.accent, 0.55) : "transparent"
                    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
                }
                SymbolLabel {
                    id: content
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 4
                    symbol: pill.icon
                    symbolSize: root.roomy ? 13 : 11
                    symbolWeight: Font.Medium
                    text: pill.title
                    color: pill.selected ? "white" : Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: root.roomy ? 14 : 12
                    font.weight: pill.selected ? Font.DemiBold : Font.Medium
                    minimumScale: 0.8
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.picked(pill.value)
                }
            }
        }
    }
}
