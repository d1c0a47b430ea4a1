pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The colour module: automatic tone, colour sync of the selection, white balance, tone, presence,
// the colour mixer and detail.
// At the simple interface level ("uiLevel" "basic") the advanced sections stay hidden.
Column {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property EditOperations editOperations
    required property InspectorState inspector
    required property ColorPanelState colour
    property int hslMode: 0
    property int mixerTab: 0

    readonly property bool advanced: inspector.uiLevel !== "basic"

    BasicPanelState { id: basicState; objectName: "basicPanelState"; selectionState: panel.selectionState; editOperations: panel.editOperations }

    spacing: 10

    // A section of this panel with its reset.
    component Section: PanelSection {
        width: panel.width
        inspector: panel.inspector
    }
    component Slider: BoundSlider {
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
    }

    Rectangle {
        width: panel.width
        implicitHeight: autoRow.implicitHeight + 24
        radius: 8
        color: Theme.withAlpha(Theme.panelRaised, 0.55)
        RowLayout {
            id: autoRow
            x: 12
            y: 12
            width: parent.width - 24
            SymbolLabel {
                symbol: "wand.and.rays"
                text: qsTr("Tự động sáng & màu")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
            }
            Item { Layout.fillWidth: true }
            Switch {
                objectName: "autoToneSwitch"
                checked: autoTone.value === true
                onToggled: autoTone.value = checked
                SettingsBinding {
                    id: autoTone
                    selectionState: panel.selectionState
                    editing: panel.editing
                    rendering: panel.rendering
                    path: "basic.autoTone"
                }
            }
        }
    }

    Column {
        objectName: "colorSyncBlock"
        visible: basicState.syncShown
        width: panel.width
        spacing: 6
        PillButton {
            objectName: "colorSyncButton"
            symbol: "paintpalette"
            text: basicState.syncTitle
            prominent: true
            enabled: !basicState.matching
            onClicked: basicState.matchColors()
            ToolTip.visible: hovered
            ToolTip.delay: 700
            ToolTip.text: qsTr("Chỉnh phơi sáng và cân bằng trắng của các ảnh đang chọn để màu da (hoặc màu ảnh, nếu không có người) giống ảnh đang mở")
        }
        Row {
            visible: basicState.matching
            spacing: 8
            Text {
                objectName: "colorSyncProgress"
                anchors.verticalCenter: parent.verticalCenter
                text: basicState.matchProgress
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11   // 10.5 points, rounded
            }
            Text {
                objectName: "colorSyncCancel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Hủy")
                color: cancelArea.containsMouse ? Theme.text : Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 11
                MouseArea {
                    id: cancelArea
                    anchors.fill: parent
                    anchors.margins: -4
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: basicState.cancelMatch()
                }
            }
        }
    }

    ProfileSection {
        objectName: "profileSection"
        visible: panel.advanced
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        colour: panel.colour
    }

    Section {
        objectName: "whiteBalanceSection"
        title: QT_TRANSLATE_NOOP("Velmora", "Cân bằng trắng")
        resetName: "whiteBalance"
        PillButton {
            objectName: "whiteBalanceEyedropper"
            symbol: "eyedropper"
            text: basicState.whiteBalancePicking ? qsTr("Bấm vào vùng trắng / xám trên ảnh…") : qsTr("Chọn điểm trắng")
            prominent: basicState.whiteBalancePicking
            onClicked: basicState.toggleWhiteBalancePick()
            ToolTip.visible: hovered
            ToolTip.delay: 700
            ToolTip.text: qsTr("Bấm vào chỗ đáng lẽ là trắng hoặc xám (áo trắng, phông xám): ảnh được cân lại màu theo chỗ đó")
        }
        RawWhiteBalance {
            objectName: "rawWhiteBalance"
            visible: panel.colour.hasRawControls
            width: parent ? parent.width : 0
            colour: panel.colour
        }
        Column {
            objectName: "relativeWhiteBalance"
            visible: !panel.colour.hasRawControls
            width: parent ? parent.width : 0
            spacing: 8
            Slider {
                path: "basic.temperature"
                title: QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ")
                track: Theme.temperatureTrack
            }
            Slider {
                path: "basic.tint"
                title: QT_TRANSLATE_NOOP("Velmora", "Sắc thái")
                track: Theme.tintTrack
            }
        }
    }

    Section {
        objectName: "toneSection"
        title: QT_TRANSLATE_NOOP("Velmora", "Tông màu")
        resetName: "tone"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Slider {
                objectName: "exposureSlider"
                path: "basic.exposure"
                title: QT_TRANSLATE_NOOP("Velmora", "Phơi sáng")
                format: function(v) { return (v >= 0 ? "+" : "") + v.toFixed(2) }
            }
            Slider { path: "basic.contrast"; title: QT_TRANSLATE_NOOP("Velmora", "Tương phản") }
            Slider { path: "basic.highlights"; title: QT_TRANSLATE_NOOP("Velmora", "Vùng sáng") }
            Slider { path: "basic.shadows"; title: QT_TRANSLATE_NOOP("Velmora", "Vùng tối") }
            Slider { path: "basic.whites"; title: QT_TRANSLATE_NOOP("Velmora", "Trắng") }
            Slider { path: "basic.blacks"; title: QT_TRANSLATE_NOOP("Velmora", "Đen") }
        }
    }

    Section {
        objectName: "presenceSection"
        title: QT_TRANSLATE_NOOP("Velmora", "Hiện diện")
        resetName: "presence"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Slider { path: "basic.texture"; title: QT_TRANSLATE_NOOP("Velmora", "Kết cấu") }
            Slider { path: "basic.clarity"; title: QT_TRANSLATE_NOOP("Velmora", "Độ rõ nét") }
            Slider { path: "basic.dehaze"; title: QT_TRANSLATE_NOOP("Velmora", "Khử mù") }
            Slider { path: "basic.vibrance"; title: QT_TRANSLATE_NOOP("Velmora", "Độ rực màu") }
            Slider { path: "basic.saturation"; title: QT_TRANSLATE_NOOP("Velmora", "Độ bão hòa") }
        }
    }

    Section {
        objectName: "mixerSection"
        title: QT_TRANSLATE_NOOP("Velmora", "Trộn màu")
        systemImage: "paintpalette"
        expanded: false
        resetName: "colorMixer"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            SegmentedPills {
                width: parent.width
                fill: true
                selection: panel.mixerTab
                options: [{ value: 0, title: "HSL" }, { value: 1, title: "Point Color" }]
                onPicked: (value) => panel.mixerTab = value
            }
            SegmentedPills {
                objectName: "hslModePills"
                visible: panel.mixerTab === 0
                width: parent.width
                fill: true
                selection: panel.hslMode
                options: [{ value: 0, title: qsTr("Sắc độ") }, { value: 1, title: qsTr("Bão hòa") },
                          { value: 2, title: qsTr("Độ sáng") }]
                onPicked: (value) => panel.hslMode = value
            }
            SettingsBinding {
                id: hslBands
                selectionState: panel.selectionState
                editing: panel.editing
                rendering: panel.rendering
                path: panel.hslMode === 0 ? "basic.hslHue" : panel.hslMode === 1 ? "basic.hslSaturation" : "basic.hslLuminance"
            }
            // The eight bands: their hue in degrees and their name (a translation key).
            ListModel {
                id: hslBandRows
                ListElement { degrees: 0; band: QT_TRANSLATE_NOOP("Velmora", "Đỏ") }
                ListElement { degrees: 30; band: QT_TRANSLATE_NOOP("Velmora", "Cam") }
                ListElement { degrees: 60; band: QT_TRANSLATE_NOOP("Velmora", "Vàng") }
                ListElement { degrees: 120; band: QT_TRANSLATE_NOOP("Velmora", "Xanh lá") }
                ListElement { degrees: 180; band: QT_TRANSLATE_NOOP("Velmora", "Xanh ngọc") }
                ListElement { degrees: 240; band: QT_TRANSLATE_NOOP("Velmora", "Xanh dương") }
                ListElement { degrees: 280; band: QT_TRANSLATE_NOOP("Velmora", "Tím") }
                ListElement { degrees: 320; band: QT_TRANSLATE_NOOP("Velmora", "Hồng") }
            }
            Repeater {
                model: panel.mixerTab === 0 ? hslBandRows : null
                delegate: ProSlider {
                    id: bandSlider
                    required property int index
                    required property real degrees
                    required property string band
                    readonly property real hue: bandSlider.degrees / 360
                    objectName: "hslBand" + index
                    width: parent ? parent.width : 0
                    title: bandSlider.band
                    from: hslBands.from
                    to: hslBands.to
                    value: {
                        const bands = hslBands.value
                        return bands && index < bands.length ? bands[index] : 0
                    }
                    track: panel.hslMode === 0
                           ? [Qt.hsva((hue - 0.08 + 1) % 1, 0.8, 0.9, 1), Qt.hsva(hue, 0.8, 0.9, 1), Qt.hsva((hue + 0.08) % 1, 0.8, 0.9, 1)]
                           : panel.hslMode === 1 ? [Qt.rgba(0.5, 0.5, 0.5, 1), Qt.hsva(hue, 1, 0.95, 1)]
                                                 : [Qt.hsva(hue, 0.8, 0.25, 1), Qt.hsva(hue, 0.4, 1, 1)]
                    // Stored lists shorter than eight bands read and write the missing ones as 0.
                    onEdited: (v) => {
                        const bands = (hslBands.value || []).slice()
                        while (bands.length < 8) bands.push(0)
                        bands[index] = v
                        hslBands.value = bands
                    }
                }
            }
            PointColorControls {
                objectName: "pointColorControls"
                visible: panel.mixerTab === 1
                width: parent.width
                selectionState: panel.selectionState
                editing: panel.editing
                rendering: panel.rendering
                editOperations: panel.editOperations
            }
        }
    }

    CurvesSection {
        objectName: "curvesSection"
        visible: panel.advanced
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        colour: panel.colour
    }
    ColorGradingSection {
        objectName: "gradingSection"
        visible: panel.advanced
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        colour: panel.colour
    }

    Section {
        objectName: "detailSection"
        title: QT_TRANSLATE_NOOP("Velmora", "Chi tiết")
        expanded: false
        resetName: "detail"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            SettingsBinding { id: sharpness; selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "basic.sharpness" }
            SettingsBinding { id: noise; selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "basic.noiseReduction" }
            Slider { path: "basic.sharpness"; title: QT_TRANSLATE_NOOP("Velmora", "Làm sắc nét") }
            Slider {
                objectName: "sharpenRadius"
                visible: (sharpness.value ?? 0) > 0.5
                path: "basic.extra.sharpenRadius"
                title: QT_TRANSLATE_NOOP("Velmora", "Bán kính")
                format: function(v) { return v.toFixed(1) }
            }
            Slider {
                visible: (sharpness.value ?? 0) > 0.5
                path: "basic.extra.sharpenDetail"
                title: QT_TRANSLATE_NOOP("Velmora", "Chi tiết")
            }
            Slider {
                visible: (sharpness.value ?? 0) > 0.5
                path: "basic.extra.sharpenMasking"
                title: QT_TRANSLATE_NOOP("Velmora", "Chỉ làm nét đường viền")
            }
            Slider { path: "basic.noiseReduction"; title: QT_TRANSLATE_NOOP("Velmora", "Giảm nhiễu") }
            Slider {
                visible: (noise.value ?? 0) > 0.5
                path: "basic.extra.noiseDetail"
                title: QT_TRANSLATE_NOOP("Velmora", "Giữ chi tiết")
            }
            Slider { path: "basic.extra.colorNoise"; title: QT_TRANSLATE_NOOP("Velmora", "Giảm nhiễu màu") }
        }
    }

    LensSection {
        objectName: "lensSection"
        visible: panel.advanced
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        colour: panel.colour
    }
    CalibrationSection {
        objectName: "calibrationSection"
        visible: panel.advanced
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
    }
}
