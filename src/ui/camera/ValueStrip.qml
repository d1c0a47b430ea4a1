pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// Changes one camera setting: its values in a scrolling row with the current one highlighted and
// kept in the middle, and minus and plus buttons that step it when it can be stepped. It only
// calls the setting's actions; the camera's answer comes back as a new value.
Item {
    id: root
    required property RemoteSettingsModel settings
    required property string settingId

    readonly property RemoteSettingOptions options: RemoteSettingOptions {
        settings: root.settings
        settingId: root.settingId
        onValueMoved: values.centreCurrent(true)
    }

    implicitHeight: 40
    implicitWidth: 360

    component StepButton: Item {
        id: stepButton
        required property string symbol
        required property int by
        width: 40
        height: 40
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, stepButton.tapped.pressed ? 0.2 : 0.1)
        }
        Symbol {
            anchors.centerIn: parent
            symbol: stepButton.symbol
            size: 14
            weight: Font.DemiBold
            color: "white"
        }
        readonly property TapHandler tapped: TapHandler {
            onTapped: root.options.step(stepButton.by)
        }
    }

    Row {
        anchors.fill: parent
        spacing: 4

        StepButton {
            objectName: "stepDown"
            visible: root.options.canStep
            anchors.verticalCenter: parent.verticalCenter
            symbol: "minus"
            by: -1
        }

        ListView {
            id: values
            objectName: "valueList"
            width: parent.width - (root.options.canStep ? 2 * (40 + 4) : 0)
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            orientation: ListView.Horizontal
            spacing: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.options

            // Brings the current value to the middle: at once the first time, animated after.
            function centreCurrent(animated) {
                const index = root.options.currentIndex;
                if (index < 0 || count === 0)
                    return;
                const from = contentX;
                positionViewAtIndex(index, ListView.Center);
                const to = contentX;
                if (!animated || from === to)
                    return;
                contentX = from;
                scroll.to = to;
                scroll.restart();
            }
            NumberAnimation {
                id: scroll
                target: values
                property: "contentX"
                duration: 250
                easing.type: Easing.OutCubic
            }
            Component.onCompleted: centreCurrent(false)
            onCountChanged: if (!scroll.running) centreCurrent(false)

            delegate: Item {
                id: cell
                required property int index
                required property string label
                required property bool current
                required property bool zeroMark
                objectName: "valueCell" + index
                width: text.implicitWidth + 20
                height: 40

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: cell.current ? "white" : Qt.rgba(1, 1, 1, 0.08)
                    border.width: cell.zeroMark ? 2 : 0
                    border.color: Theme.accent
                }
                Text {
                    id: text
                    anchors.centerIn: parent
                    text: cell.label
                    color: cell.current ? "black" : cell.zeroMark ? Theme.accent : "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: cell.current || cell.zeroMark
                }
                TapHandler {
                    onTapped: root.options.apply(cell.index)
                }
            }
        }

        StepButton {
            objectName: "stepUp"
            visible: root.options.canStep
            anchors.verticalCenter: parent.verticalCenter
            symbol: "plus"
            by: 1
        }
    }
}
