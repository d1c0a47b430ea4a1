pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Velmora.Kit
import Velmora.Inspector
import Velmora.Masks

// The selected mask component on the drawn photo (this item is the photo's box): brush strokes
// with the brush preview, gradient guides and handles, colour sample marks. Pointer work goes to
// MaskOverlayState; with a component not drawn on the image the overlay takes no input.
Item {
    id: overlay
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Rendering rendering
    readonly property string kind: maskState.kind

    MaskOverlayState {
        id: maskState
        objectName: "maskOverlayState"
        selectionState: overlay.selectionState
        editTools: overlay.editTools
        editOperations: overlay.editOperations
        rendering: overlay.rendering
        width: overlay.width
        height: overlay.height
    }

    MouseArea {
        id: catcher
        objectName: "maskInput"
        anchors.fill: parent
        enabled: overlay.kind !== ""
        visible: enabled
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        cursorShape: overlay.kind === "color" ? Qt.CrossCursor : overlay.kind === "brush" ? Qt.BlankCursor : Qt.ArrowCursor
        onPressed: (mouse) => maskState.press(Qt.point(mouse.x, mouse.y), mapToItem(null, mouse.x, mouse.y),
                                              mouse.modifiers, mouse.button === Qt.MiddleButton)
        onPositionChanged: (mouse) => {
            if (pressed) maskState.move(Qt.point(mouse.x, mouse.y), mapToItem(null, mouse.x, mouse.y), mouse.modifiers)
            else maskState.hoverAt(Qt.point(mouse.x, mouse.y))
        }
        onReleased: (mouse) => maskState.release(Qt.point(mouse.x, mouse.y), mapToItem(null, mouse.x, mouse.y), mouse.modifiers)
        onExited: maskState.leave()
    }

    // The stroke being painted, at once; the mask itself follows at the preview's pace.
    Shape {
        objectName: "liveStroke"
        anchors.fill: parent
        visible: overlay.kind === "brush" && maskState.livePath.length > 0
        ShapePath {
            strokeColor: maskState.erase ? Qt.rgba(0.2, 0.6, 1, 0.45) : Qt.rgba(1, 0.15, 0.15, 0.45)
            strokeWidth: Math.max(1, maskState.liveWidth)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: maskState.livePath.length === 1 ? [maskState.livePath[0], maskState.livePath[0]] : maskState.livePath }
        }
    }

    // Linear gradient: guides through both ends and the middle, then the handles.
    ComponentLoader {
        anchors.fill: parent
        active: overlay.kind === "linear"
        sourceComponent: Item {
            id: linear
            readonly property point a: maskState.linearStart
            readonly property point b: maskState.linearEnd
            readonly property real len: Math.max(Math.hypot(b.x - a.x, b.y - a.y), 1)
            readonly property point n: Qt.point(-(b.y - a.y) / len * 4000, (b.x - a.x) / len * 4000)
            readonly property point m: Qt.point((a.x + b.x) / 2, (a.y + b.y) / 2)
            function line(p) { return [Qt.point(p.x - n.x, p.y - n.y), Qt.point(p.x + n.x, p.y + n.y)] }
            Shape {
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.85)
                    strokeWidth: 1.2
                    fillColor: "transparent"
                    PathPolyline { path: linear.line(linear.a) }
                }
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.85)
                    strokeWidth: 1.2
                    fillColor: "transparent"
                    PathPolyline { path: linear.line(linear.b) }
                }
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.6)
                    strokeWidth: 1
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [5, 4]
                    PathPolyline { path: linear.line(linear.m) }
                }
            }
            MaskHandle {
                objectName: "linearStartHandle"
                overlay: overlay; cx: linear.a.x; cy: linear.a.y; filled: true
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.LinearStart, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "linearEndHandle"
                overlay: overlay; cx: linear.b.x; cy: linear.b.y
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.LinearEnd, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "linearMoveKnob"
                overlay: overlay; cx: linear.m.x; cy: linear.m.y; knob: true
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.LinearMove, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
        }
    }

    ComponentLoader {
        anchors.fill: parent
        active: overlay.kind === "radial"
        sourceComponent: Item {
            id: radial
            readonly property point c: maskState.radialCenter
            readonly property point r: maskState.radialRadii
            readonly property real k: maskState.radialInner
            Shape {
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.9)
                    strokeWidth: 1.3
                    fillColor: "transparent"
                    PathAngleArc { centerX: radial.c.x; centerY: radial.c.y; radiusX: radial.r.x; radiusY: radial.r.y; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.55)
                    strokeWidth: 1
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [4, 4]
                    PathAngleArc {
                        centerX: radial.c.x; centerY: radial.c.y
                        radiusX: radial.r.x * radial.k; radiusY: radial.r.y * radial.k
                        sweepAngle: 360
                    }
                }
            }
            MaskHandle {
                objectName: "radialMoveKnob"
                overlay: overlay; cx: radial.c.x; cy: radial.c.y; knob: true
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.RadialMove, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "radialRightHandle"
                overlay: overlay; cx: radial.c.x + radial.r.x; cy: radial.c.y
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.RadialRight, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "radialLeftHandle"
                overlay: overlay; cx: radial.c.x - radial.r.x; cy: radial.c.y
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.RadialLeft, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "radialBottomHandle"
                overlay: overlay; cx: radial.c.x; cy: radial.c.y + radial.r.y
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.RadialBottom, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
            MaskHandle {
                objectName: "radialTopHandle"
                overlay: overlay; cx: radial.c.x; cy: radial.c.y - radial.r.y
                onDragged: (dx, dy) => maskState.dragHandle(MaskOverlayState.RadialTop, dx, dy)
                onFinished: maskState.endHandleDrag()
            }
        }
    }

    // Colour samples, each with its own removal.
    Repeater {
        model: overlay.kind === "color" ? maskState.samples : null
        delegate: Rectangle {
            id: mark
            required property point point
            required property int index
            objectName: "sampleMark" + mark.index
            x: mark.point.x - width / 2
            y: mark.point.y - height / 2
            width: markSymbol.implicitWidth + 8
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.35)
            Symbol { id: markSymbol; anchors.centerIn: parent; symbol: "eyedropper.full"; size: 13; weight: Font.DemiBold; color: "white" }
            TapHandler { acceptedButtons: Qt.RightButton; onTapped: sampleMenu.popup() }
            Menu {
                id: sampleMenu
                MenuItem {
                    objectName: "removeSample"
                    text: qsTr("Bỏ màu này")
                    palette.windowText: Theme.danger
                    onTriggered: maskState.removeSample(mark.index)
                }
            }
        }
    }

    // The brush preview follows the pointer; it takes no input.
    Item {
        objectName: "brushPreview"
        visible: overlay.kind === "brush" && maskState.hovering
        x: maskState.hoverPoint.x
        y: maskState.hoverPoint.y
        Rectangle {
            anchors.centerIn: parent
            width: maskState.brushDiameter
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(0, 0, 0, 0.4)
        }
        Rectangle {
            anchors.centerIn: parent
            width: maskState.brushDiameter
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 1.2
            border.color: Qt.rgba(1, 1, 1, 0.9)
        }
        DashedCircle {
            anchors.centerIn: parent
            width: maskState.innerDiameter
            height: width
            strokeColor: Qt.rgba(1, 1, 1, 0.6)
            lineWidth: 1
        }
        Symbol {
            objectName: "brushGlyph"
            anchors.centerIn: parent
            symbol: maskState.erase ? "minus" : "plus"
            size: 10
            weight: Font.Bold
            color: "white"
        }
    }
}
