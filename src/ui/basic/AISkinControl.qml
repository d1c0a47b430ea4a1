import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// AI skin smoothing on the service: the button that starts it, then the strength of its results.
Item {
    id: control
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property EditOperations editOperations

    width: parent ? parent.width : 0
    implicitHeight: ai.showsStrength ? strength.implicitHeight : button.implicitHeight

    AIControlsState { id: ai; objectName: "aiSkinState"; selectionState: control.selectionState; editOperations: control.editOperations }
    SettingsBinding { id: smooth; selectionState: control.selectionState; editing: control.editing; rendering: control.rendering; path: "beauty.extra.aiSmooth" }

    Button {
        id: button
        objectName: "aiSkinButton"
        visible: !ai.showsStrength
        width: control.width
        enabled: !ai.locked
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: 700
        ToolTip.text: qsTr("AI xoá mụn, đều màu và dodge & burn như thợ retouch; giữ khối mặt và lỗ chân lông thật của ảnh.")
        onClicked: ai.makeSkin()
        contentItem: Row {
            spacing: 6
            BusyIndicator {
                objectName: "aiSkinSpinner"
                visible: ai.skinBusy
                running: visible
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            Symbol {
                visible: !ai.skinBusy
                anchors.verticalCenter: parent.verticalCenter
                symbol: "wand.and.stars"
                size: 11.5
                color: Theme.text
            }
            Text {
                objectName: "aiSkinLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: ai.skinBusy ? qsTr("Đang làm mịn da bằng AI…") : qsTr("Mịn da AI")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12   // 11.5 points, rounded
                font.weight: Font.Medium
            }
        }
    }

    StrengthSlider {
        id: strength
        objectName: "aiSkinStrength"
        visible: ai.showsStrength
        width: control.width
        title: QT_TRANSLATE_NOOP("Velmora", "Mịn da AI")
        value: smooth.value ?? 0.8
        defaultValue: 0.8
        onEdited: (v) => smooth.value = v
        onDragStarted: smooth.beginDrag()
        onDragEnded: smooth.endDrag()
    }
}
