pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Canvas
import Velmora.Kit

// The on-image tool of the retouch and body tabs over the drawn photo, as the canvas chose it.
ComponentLoader {
    id: host
    objectName: "retouchTools"
    required property Library library
    // "heal" or "liquify" (the brush), "slim", "height", "zoom", or "" for none.
    property string tool: ""
    sourceComponent: tool === "heal" || tool === "liquify" ? brush
                   : tool === "slim" ? slim : tool === "height" ? height_ : tool === "zoom" ? zoom : null

    Component { id: brush; RetouchOverlay { library: host.library } }
    Component { id: slim; SlimOverlay { library: host.library } }
    Component { id: height_; HeightOverlay { library: host.library } }
    Component { id: zoom; ZoomOverlay { library: host.library } }
}
