pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// Colour grading: a tint of hue and saturation and a luminance shift for the shadows, midtones,
// highlights and the whole image, with the blend and balance of the three ranges.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property ColorPanelState colour
    readonly property var ranges: [
        { title: QT_TRANSLATE_NOOP("Velmora", "Vùng tối"), key: "shadows" },
        { title: QT_TRANSLATE_NOOP("Velmora", "Trung tính"), key: "mid" },
        { title: QT_TRANSLATE_NOOP("Velmora", "Vùng sáng"), key: "high" },
        { title: QT_TRANSLATE_NOOP("Velmora", "Toàn ảnh"), key: "global" }
    ]
    // The hue circle in sixths, back to red.
    readonly property var hueTrack: [Qt.hsva(0, 0.85, 0.95, 1), Qt.hsva(1 / 6, 0.85, 0.95, 1),
                                     Qt.hsva(2 / 6, 0.85, 0.95, 1), Qt.hsva(3 / 6, 0.85, 0.95, 1),
                                     Qt.hsva(4 / 6, 0.85, 0.95, 1), Qt.hsva(5 / 6, 0.85, 0.95, 1),
                                     Qt.hsva(0, 0.85, 0.95, 1)]

    title: QT_TRANSLATE_NOOP("Velmora", "Color Grading")
    systemImage: "circle.lefthalf.filled"
    expanded: false
    resetName: "grading"

    // One range's wheel on its hue and saturation (one settings write each, hue first).
    component RangeWheel: ColorWheel {
        id: rangeWheel
        required property string key
        hue: Number(hueBinding.value) || 0
        saturation: Number(satBinding.value) || 0
        onEdited: (h, s) => { hueBinding.value = h; satBinding.value = s }
        onDragStarted: hueBinding.beginDrag()
        onDragEnded: hueBinding.endDrag()
        SettingsBinding { id: hueBinding; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra." + rangeWheel.key + "Hue" }
        SettingsBinding { id: satBinding; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra." + rangeWheel.key + "Sat" }
    }
    component WheelGroup: Column {
        id: group
        required property var range
        property real size: 92
        spacing: 4
        SettingsBinding { id: groupHue; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra." + group.range.key + "Hue" }
        SettingsBinding { id: groupSat; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra." + group.range.key + "Sat" }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Velmora", group.range.title)
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
        RangeWheel {
            objectName: "wheel_" + group.range.key
            anchors.horizontalCenter: parent.horizontalCenter
            width: group.size
            height: group.size
            key: group.range.key
        }
        Text {
            objectName: "readout_" + group.range.key
            anchors.horizontalCenter: parent.horizontalCenter
            text: ColorWheelMath.readout(groupHue.value, groupSat.value)
            color: Theme.secondary
            font.family: Theme.monoFontFamily
            font.pixelSize: 10
        }
        BoundSlider {
            objectName: "lum_" + group.range.key
            width: group.width
            selectionState: section.selectionState
            editing: section.editing
            rendering: section.rendering
            path: "basic.extra." + group.range.key + "Lum"
            title: QT_TRANSLATE_NOOP("Velmora", "Độ sáng")
        }
    }

    Row {
        objectName: "gradingModes"
        spacing: 4
        Repeater {
            model: [QT_TRANSLATE_NOOP("Velmora", "3 vòng"), QT_TRANSLATE_NOOP("Velmora", "Vùng tối"),
                    QT_TRANSLATE_NOOP("Velmora", "Trung tính"), QT_TRANSLATE_NOOP("Velmora", "Vùng sáng"),
                    QT_TRANSLATE_NOOP("Velmora", "Toàn ảnh")]
            delegate: GradingModeButton {
                required property int index
                required property string modelData
                objectName: "gradingMode" + index
                mode: index
                help: qsTranslate("Velmora", modelData)
                selected: section.colour.gradingView === index
                onClicked: section.colour.gradingView = index
            }
        }
    }

    Column {
        objectName: "threeWheels"
        visible: section.colour.gradingView === ColorPanelState.ThreeWheels
        width: parent ? parent.width : 0
        spacing: 8
        WheelGroup {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 160)
            range: section.ranges[1]
            size: 112
        }
        RowLayout {
            width: parent.width
            spacing: 10
            WheelGroup {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                range: section.ranges[0]
            }
            WheelGroup {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                range: section.ranges[2]
            }
        }
    }

    ComponentLoader {
        objectName: "singleRange"
        active: section.colour.gradingView > 0
        visible: active
        width: parent ? parent.width : 0
        sourceComponent: Column {
            id: single
            readonly property var range: section.ranges[section.colour.gradingView - 1]
            spacing: 8
            Text {
                text: qsTranslate("Velmora", single.range.title)
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            RangeWheel {
                objectName: "wheel_" + single.range.key
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170
                height: 170
                key: single.range.key
            }
            BoundSlider {
                objectName: "singleHue"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                path: "basic.extra." + single.range.key + "Hue"
                title: QT_TRANSLATE_NOOP("Velmora", "Sắc độ")
                track: section.hueTrack
                format: (v) => ColorWheelMath.degrees(v)
            }
            BoundSlider {
                objectName: "singleSat"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                path: "basic.extra." + single.range.key + "Sat"
                title: QT_TRANSLATE_NOOP("Velmora", "Bão hòa")
            }
            BoundSlider {
                objectName: "singleLum"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                path: "basic.extra." + single.range.key + "Lum"
                title: QT_TRANSLATE_NOOP("Velmora", "Độ sáng")
            }
        }
    }

    Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.stroke
    }
    BoundSlider {
        objectName: "gradeBlend"
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.gradeBlend"
        title: QT_TRANSLATE_NOOP("Velmora", "Hoà trộn")
    }
    BoundSlider {
        objectName: "gradeBalance"
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.gradeBalance"
        title: QT_TRANSLATE_NOOP("Velmora", "Cân bằng")
    }
}
