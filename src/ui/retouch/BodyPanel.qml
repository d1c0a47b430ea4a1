pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The body panel: the automatic and manual modes; in manual mode the tool pills and the chosen
// tool's controls.
Column {
    id: panel
    objectName: "bodyPanel"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    spacing: 10

    BodyPanelState {
        id: body
        objectName: "bodyPanelState"
        editTools: panel.editTools
    }

    SegmentedPills {
        objectName: "bodyMode"
        width: panel.width
        fill: true
        selection: body.manualMode
        options: [{ value: false, title: qsTr("Tự động") }, { value: true, title: qsTr("Thủ công") }]
        onPicked: (value) => body.setManualMode(value)
    }
    SegmentedPills {
        objectName: "bodyTools"
        visible: body.manualMode
        width: panel.width
        fill: true
        selection: body.tool
        options: body.tools
        onPicked: (value) => body.pickTool(value)
    }
    ComponentLoader {
        objectName: "bodyToolControls"
        active: body.manualMode
        visible: active
        width: panel.width
        sourceComponent: body.controls === "height" ? heightControls : body.controls === "zoom" ? zoomControls
                       : body.controls === "liquify" ? liquifyControls : slimControls
    }
    ComponentLoader {
        objectName: "bodyAutoSlot"
        active: !body.manualMode
        visible: active
        width: panel.width
        sourceComponent: BodyAutoSection {
            selectionState: panel.selectionState
            editing: panel.editing
        }
    }

    Hint { key: qsTr("Đang phóng to: giữ %1 rồi kéo để di chuyển ảnh.").arg(KeyNames.key("Alt")) }

    Component {
        id: heightControls
        HeightControls {
            selectionState: panel.selectionState
            editOperations: panel.editOperations
            editing: panel.editing
        }
    }
    Component {
        id: zoomControls
        ZoomControls {
            selectionState: panel.selectionState
            editOperations: panel.editOperations
            editing: panel.editing
        }
    }
    Component {
        id: liquifyControls
        LiquifyControls {
            selectionState: panel.selectionState
            editTools: panel.editTools
            editing: panel.editing
        }
    }
    Component {
        id: slimControls
        SlimControls {
            selectionState: panel.selectionState
            editOperations: panel.editOperations
            editing: panel.editing
        }
    }
}
