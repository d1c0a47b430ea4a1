pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Phone

// The bar of the phone's curve mode, in place of the tool rows: the hint, the four channel dots,
// the curve presets, the reset of the chosen curve and done.
ColumnLayout {
    id: bar
    objectName: "curveBar"
    required property CurveBarState curves
    signal done()
    spacing: 6

    Text {
        objectName: "curveHint"
        Layout.fillWidth: true
        text: qsTr("Chạm đường cong để thêm điểm · kéo để chỉnh · chạm đúp điểm để xoá")
        textFormat: Text.PlainText
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pointSize: 10.5 * 0.75
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 10.5 * 0.75 * 0.8
        maximumLineCount: 1
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 16
        Repeater {
            model: bar.curves.channelCount
            delegate: AbstractButton {
                id: dot
                required property int index
                objectName: "curveDot" + index
                implicitWidth: 30
                implicitHeight: 30
                background: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        radius: 11
                        color: bar.curves.colorOf(dot.index)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 15
                        color: "transparent"
                        border.width: 2
                        border.color: bar.curves.channel === dot.index ? Theme.accent : "transparent"
                    }
                }
                onClicked: bar.curves.channel = index
            }
        }
        Item { Layout.fillWidth: true }
        AppMenuButton {
            objectName: "curvePresets"
            implicitWidth: 44
            implicitHeight: 44
            sections: () => [bar.curves.presetNames.map((name, index) => MenuActions.entry({
                title: name, action: () => bar.curves.applyPreset(index) }))]
            label: Component { Symbol { symbol: "wand.and.stars"; size: 18; color: Theme.text } }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Mẫu đường cong")
        }
        AbstractButton {
            objectName: "curveReset"
            implicitWidth: 44
            implicitHeight: 44
            contentItem: Symbol { symbol: "arrow.counterclockwise"; size: 18; color: Theme.text }
            onClicked: bar.curves.reset()
        }
        AbstractButton {
            objectName: "curveDone"
            implicitWidth: 44
            implicitHeight: 36
            background: Rectangle { radius: 18; color: Theme.accent }
            contentItem: Symbol { symbol: "checkmark"; size: 17; weight: Font.Bold; color: "white" }
            onClicked: bar.done()
        }
    }
}
