pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The four tone curves: a channel picker, curve presets and a reset of the shown curve over the
// curve editor with the preview's histogram behind it.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property ColorPanelState colour
    property int channel: 0
    readonly property var channels: [
        { label: "RGB", labelColor: "white", path: "basic.curveMaster", curveColor: "white", series: 3 },
        { label: "R", labelColor: "red", path: "basic.curveRed", curveColor: "red", series: 0 },
        { label: "G", labelColor: "lime", path: "basic.curveGreen", curveColor: "lime", series: 1 },
        { label: "B", labelColor: Qt.rgba(0.45, 0.65, 1, 1), path: "basic.curveBlue",
          curveColor: Qt.rgba(0.35, 0.6, 1, 1), series: 2 }
    ]
    readonly property var shown: channels[channel]

    title: QT_TRANSLATE_NOOP("Velmora", "Đường cong (Curves)")
    systemImage: "point.topleft.down.curvedto.point.bottomright.up"
    resetName: "curves"

    SettingsBinding { id: shownCurve; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: section.shown.path }

    RowLayout {
        width: parent ? parent.width : 0
        spacing: 6
        Repeater {
            model: section.channels
            delegate: AbstractButton {
                id: channelButton
                required property int index
                required property var modelData
                objectName: "curveChannel" + index
                implicitWidth: 34
                implicitHeight: 22
                background: Rectangle {
                    radius: 5
                    color: section.channel === channelButton.index ? Theme.withAlpha(Theme.accent, 0.4) : Theme.panelRaised
                }
                contentItem: Text {
                    text: channelButton.modelData.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: channelButton.modelData.labelColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
                onClicked: section.channel = index
            }
        }
        Item { Layout.fillWidth: true }
        AppMenuButton {
            objectName: "curvePresets"
            sections: () => [section.colour.curvePresetNames.map((name, index) => MenuActions.entry({
                title: name, action: () => shownCurve.value = section.colour.curvePreset(index) }))]
            label: Component {
                Symbol { symbol: "wand.and.stars"; size: 13; color: Theme.text }
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Mẫu đường cong")
            ToolTip.delay: 700
        }
        AbstractButton {
            objectName: "curveChannelReset"
            implicitWidth: 20
            implicitHeight: 20
            hoverEnabled: true
            contentItem: Symbol { symbol: "arrow.counterclockwise"; size: 12; color: Theme.secondary }
            onClicked: shownCurve.value = section.colour.identityCurve()
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Đặt lại kênh này")
            ToolTip.delay: 700
        }
    }
    CurveEditor {
        objectName: "curveEditor"
        width: parent ? parent.width : 0
        height: width
        points: shownCurve.value
        color: section.shown.curveColor
        rendering: section.rendering
        histogramChannel: section.shown.series
        onEdited: (list) => shownCurve.value = list
    }
    Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        text: qsTr("Nhấp lên đường cong để thêm điểm · kéo ra ngoài khung để xóa")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
}
