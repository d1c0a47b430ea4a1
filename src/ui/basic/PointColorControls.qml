pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Basic

// Up to four colours picked in the photo, each shifted on its own: the eyedropper, a swatch per
// colour and the sliders of the selected one.
Column {
    id: controls
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property EditOperations editOperations
    width: parent ? parent.width : 0
    spacing: 8

    PointColorState {
        id: pointState
        objectName: "pointColorState"
        selectionState: controls.selectionState
        editing: controls.editing
        rendering: controls.rendering
        editOperations: controls.editOperations
    }

    component PointSlider: ProSlider {
        property string field
        width: controls.width
        from: pointState.fieldFrom(field)
        to: pointState.fieldTo(field)
        defaultValue: pointState.fieldDefault(field)
        onEdited: (v) => pointState.setField(field, v)
        onDragStarted: pointState.beginDrag()
        onDragEnded: pointState.endDrag()
    }

    Row {
        spacing: 8
        PillButton {
            objectName: "pointEyedropper"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "eyedropper"
            text: pointState.picking ? qsTr("Bấm vào ảnh…") : qsTr("Chọn màu")
            prominent: pointState.picking
            enabled: pointState.eyedropperEnabled
            onClicked: pointState.toggleEyedropper()
        }
        Repeater {
            model: pointState.swatches
            delegate: Rectangle {
                id: swatch
                required property int index
                required property color swatchColour
                required property bool selected
                objectName: "pointSwatch" + index
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 9
                color: swatch.swatchColour
                border.width: 2
                border.color: swatch.selected ? Theme.accent : Theme.withAlpha("white", 0.3)
                TapHandler { onTapped: pointState.select(swatch.index) }
            }
        }
    }

    Text {
        objectName: "pointHint"
        visible: pointState.swatches.count === 0
        width: controls.width
        wrapMode: Text.WordWrap
        text: qsTr("Chọn một màu trên ảnh (áo, da, nền…) rồi đổi riêng màu đó, tối đa 4 màu.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11   // 10.5 points, rounded
    }

    Column {
        objectName: "pointEditor"
        visible: pointState.hasSelection
        width: controls.width
        spacing: 8
        PointSlider {
            objectName: "pointHueShift"
            field: "hueShift"
            title: QT_TRANSLATE_NOOP("Velmora", "Dịch sắc độ")
            value: pointState.hueShift
            track: pointState.hueTrack
        }
        PointSlider {
            objectName: "pointSatShift"
            field: "satShift"
            title: QT_TRANSLATE_NOOP("Velmora", "Dịch bão hòa")
            value: pointState.satShift
        }
        PointSlider {
            objectName: "pointLumShift"
            field: "lumShift"
            title: QT_TRANSLATE_NOOP("Velmora", "Dịch độ sáng")
            value: pointState.lumShift
        }
        PointSlider {
            objectName: "pointRange"
            field: "range"
            title: QT_TRANSLATE_NOOP("Velmora", "Phạm vi")
            value: pointState.range
        }
        PillButton {
            objectName: "pointRemove"
            symbol: "trash"
            destructive: true
            text: qsTr("Bỏ màu này")
            onClicked: pointState.removeSelected()
        }
    }
}
