import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Basic

// The AI sky of the chosen sky style on the service, as a switch: on makes it, off removes it.
Row {
    id: toggle
    required property SelectionState selectionState
    required property EditOperations editOperations
    spacing: 6

    AIControlsState { id: ai; objectName: "aiSkyState"; selectionState: toggle.selectionState; editOperations: toggle.editOperations }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 700
    ToolTip.text: qsTr("AI vẽ kiểu trời đã chọn khớp phối cảnh và ánh sáng của ảnh, viền mái nhà, lá cây giữ nguyên.")

    Switch {
        objectName: "aiSkySwitch"
        anchors.verticalCenter: parent.verticalCenter
        enabled: !ai.locked
        checked: ai.skyOn
        text: ai.skyBusy ? qsTr("Đang vẽ trời bằng AI…") : qsTr("Trời AI")
        font.family: Theme.fontFamily
        font.pixelSize: 12   // 11.5 points, rounded
        // The stored result decides what the switch shows; a click only asks for the change.
        onToggled: {
            const wanted = checked
            checked = Qt.binding(() => ai.skyOn)
            ai.setSkyOn(wanted)
        }
    }
    BusyIndicator {
        objectName: "aiSkySpinner"
        visible: ai.skyBusy
        running: visible
        width: 14
        height: 14
        anchors.verticalCenter: parent.verticalCenter
    }
}
