import QtQuick
import Velmora.Kit
import Velmora.Canvas

// The before/after split over the drawn photo: the unedited photo left of the divider, the
// edited one (drawn below) right of it, and the handle that moves the divider.
Item {
    id: split
    objectName: "splitOverlay"
    required property CanvasState canvas
    required property CanvasPaneState paneState
    readonly property real divider: canvas.split * width

    Item {
        objectName: "splitBefore"
        width: split.divider
        height: parent.height
        clip: true
        CanvasPicture {
            width: split.width
            height: split.height
            picture: split.canvas.splitPicture
        }
        CanvasPicture {
            readonly property rect frame: split.paneState.detailFrame
            visible: !split.canvas.detailBefore.empty
            x: frame.x; y: frame.y; width: frame.width; height: frame.height
            picture: split.canvas.detailBefore
        }
    }
    Rectangle {
        objectName: "splitDivider"
        x: split.divider - 1
        width: 2
        height: parent.height
        color: "white"
    }
    Rectangle {
        objectName: "splitHandle"
        x: split.divider - 11
        y: split.height / 2 - 11
        width: 22
        height: 22
        radius: 11
        color: "white"
        Symbol {
            anchors.centerIn: parent
            symbol: "arrow.left.and.right"
            size: 10
            weight: Font.Bold
            color: "black"
        }
        DragHandler {
            target: null
            dragThreshold: 10
            onCentroidChanged: if (active) split.canvas.dragSplit(split.mapFromItem(parent, centroid.position).x, split.width)
        }
    }
    CanvasTag {
        objectName: "beforeTag"
        x: 8; y: 8
        text: QT_TRANSLATE_NOOP("Velmora", "TRƯỚC")
    }
    CanvasTag {
        objectName: "afterTag"
        x: split.width - width - 8; y: 8
        text: QT_TRANSLATE_NOOP("Velmora", "SAU")
    }
}
