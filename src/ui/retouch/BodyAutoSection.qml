pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The body panel's automatic section: the faces and group chips choosing whom the sliders act
// on, the note with its action, the body sliders and the photo-wide lengthening.
InspectorSection {
    id: section
    objectName: "bodyAutoSection"
    required property SelectionState selectionState
    required property Editing editing
    title: QT_TRANSLATE_NOOP("Velmora", "Tự động")
    systemImage: "wand.and.stars"

    BodyAutoState {
        id: auto
        objectName: "bodyAutoState"
        selectionState: section.selectionState
        editing: section.editing
    }

    component BodySlider: StrengthSlider {
        property string field
        objectName: "body_" + field
        width: parent ? parent.width : 0
        defaultValue: 0
        value: { auto.faceCount; return auto.value(field) / 100 }
        onEdited: (v) => auto.setValue(field, v * 100)
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 8

        ListView {
            objectName: "bodyFaces"
            visible: count > 0
            width: parent.width
            height: visible ? 80 : 0
            orientation: ListView.Horizontal
            spacing: 10
            model: auto.faces
            delegate: AbstractButton {
                id: cell
                required property string caption
                required property bool highlighted
                required property bool own
                required property int index
                objectName: "bodyFace" + cell.index
                implicitWidth: Math.max(56, contentItem.implicitWidth)
                implicitHeight: 76
                onClicked: auto.tapFace(cell.index)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Bấm để chỉnh riêng người này")
                ToolTip.delay: 700
                contentItem: Column {
                    spacing: 4
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 52
                        height: 52
                        radius: 26
                        color: Theme.panelRaised
                        opacity: cell.highlighted ? 1 : 0.55
                        border.width: cell.highlighted ? 2.5 : 0
                        border.color: Theme.accent
                        Symbol { anchors.centerIn: parent; symbol: "person.fill"; size: 20 }
                        Rectangle {
                            visible: cell.own
                            x: 0
                            y: parent.height - height
                            width: 16
                            height: 16
                            radius: 8
                            color: Theme.accent2
                            Symbol { anchors.centerIn: parent; symbol: "slider.horizontal.3"; size: 8; weight: Font.Bold }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.caption
                        color: cell.highlighted ? Theme.text : Theme.secondary
                        font.family: Theme.fontFamily
                        font.pointSize: 10.5 * 0.75
                    }
                }
            }
        }
        FlowChips {
            objectName: "bodyChips"
            visible: auto.faceCount > 0
            width: parent.width
            titles: auto.chips
            selected: auto.selectedChip
            onPicked: (index) => auto.pickChip(index)
        }
        Row {
            visible: auto.faceCount > 0
            width: parent.width
            spacing: 6
            Hint {
                objectName: "bodyNote"
                width: parent.width - (noteAction.visible ? noteAction.width + 6 : 0)
                key: auto.note
            }
            PillButton {
                id: noteAction
                objectName: "bodyNoteAction"
                visible: auto.noteButton !== ""
                text: auto.noteButton
                onClicked: auto.noteAction()
            }
        }

        BodySlider { field: "bodySlim"; title: QT_TRANSLATE_NOOP("Velmora", "Mảnh mai") }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Nửa thân trên") }
        BodySlider { field: "chest"; title: QT_TRANSLATE_NOOP("Velmora", "Vòng ngực") }
        BodySlider { field: "waistSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thon eo") }
        BodySlider { field: "hipWidth"; title: QT_TRANSLATE_NOOP("Velmora", "Độ rộng hông") }
        BodySlider { field: "armSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thon cánh tay") }
        BodySlider { field: "shoulderWidth"; title: QT_TRANSLATE_NOOP("Velmora", "Độ rộng vai") }
        BodySlider { field: "neckSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thon cổ") }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Chân") }
        BodySlider { field: "legSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thon chân") }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Kéo dài (cả ảnh)") }
        Hint { key: QT_TRANSLATE_NOOP("Velmora", "Kéo giãn cả dải ngang của ảnh: người đứng cùng hàng cũng dài theo.") }
        BodySlider { field: "neckLengthen"; title: QT_TRANSLATE_NOOP("Velmora", "Chiều dài cổ") }
        BodySlider { field: "legLengthen"; title: QT_TRANSLATE_NOOP("Velmora", "Kéo dài chân") }
        BodySlider { field: "heightLengthen"; title: QT_TRANSLATE_NOOP("Velmora", "Kéo dài chiều cao") }
        Hint {
            objectName: "bodyLegWarning"
            visible: auto.legWarning
            warning: true
            key: QT_TRANSLATE_NOOP("Velmora", "Kéo dài chân / chiều cao cần thấy hông và phần lớn chân (không cần thấy bàn chân).")
        }
    }
}
