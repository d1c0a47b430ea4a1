pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Canvas
import Velmora.Kit

// The on-image tool of the retouch and body tabs over the drawn photo, as the canvas chose it.
ComponentLoader {
    id: host
    objectName: "retouchTools"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Editing editing
    // "heal" or "liquify" (the brush), "slim", "height", "zoom", or "" for none.
    property string tool: ""
    sourceComponent: tool === "heal" || tool === "liquify" ? brush
                   : tool === "slim" ? slim : tool === "height" ? height_ : tool === "zoom" ? zoom : null

    Component {
        id: brush
        RetouchOverlay {
            selectionState: host.selectionState
            editTools: host.editTools
            editOperations: host.editOperations
            editing: host.editing
        }
    }
    Component {
        id: slim
        SlimOverlay {
            selectionState: host.selectionState
            editTools: host.editTools
            editOperations: host.editOperations
            editing: host.editing
        }
    }
    Component {
        id: height_
        HeightOverlay {
            selectionState: host.selectionState
            editTools: host.editTools
            editOperations: host.editOperations
            editing: host.editing
        }
    }
    Component {
        id: zoom
        ZoomOverlay {
            selectionState: host.selectionState
            editTools: host.editTools
            editOperations: host.editOperations
            editing: host.editing
        }
    }
}
