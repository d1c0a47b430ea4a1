pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Canvas

// One image pane: the photo laid out for the library's zoom and pan, the layers over it (the
// library's mask, heal and clipping pictures, the tools' overlays, the eyedropper's layer with its
// loupe), the crop shade, the brush circle and the label; pan drags, pinches, Ctrl+wheel and
// double clicks go to the pane's state.
Item {
    id: pane
    required property CanvasState canvas
    // 0 the single pane, 1 the unedited pane of side by side, 2 its edited pane.
    property int role: 0
    property string label: ""
    property real inset: 0
    // The overlays of the open tool, hosted over the edited photo at its drawn size.
    property Component cropOverlay: null
    property Component maskOverlay: null
    property Component retouchOverlay: null

    readonly property CanvasPaneState geometry: geo
    clip: true

    CanvasPaneState {
        id: geo
        objectName: pane.objectName + "State"
        canvas: pane.canvas
        role: pane.role
        boxWidth: pane.width
        boxHeight: pane.height
        inset: pane.inset
        displayScale: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    }

    MouseArea {
        id: gestures
        objectName: pane.objectName + "Gestures"
        anchors.fill: parent
        hoverEnabled: true
        property point start
        property bool moved: false
        // While an eyedropper is armed its layer owns the pointer over the photo; the hand stays away.
        cursorShape: pane.canvas.colorPicking ? Qt.ArrowCursor
                     : geo.dragging ? Qt.ClosedHandCursor : geo.panEnabled ? Qt.OpenHandCursor : Qt.ArrowCursor
        onPressed: mouse => {
            start = Qt.point(mouse.x, mouse.y);
            moved = false;
        }
        onPositionChanged: mouse => {
            if (!pressed) return;
            const dx = mouse.x - start.x, dy = mouse.y - start.y;
            if (!moved && Math.hypot(dx, dy) < 2) return;
            moved = true;
            geo.dragTo(dx, dy);
        }
        onReleased: if (moved) geo.dragEnded()
        onCanceled: if (moved) geo.dragEnded()
        onDoubleClicked: mouse => geo.doubleClick(mouse.x, mouse.y)
        onWheel: wheel => {
            if (wheel.modifiers & Qt.ControlModifier) geo.wheelZoom(wheel.angleDelta.y, wheel.x, wheel.y);
            else wheel.accepted = false;
        }
    }
    PinchHandler {
        id: pinch
        target: null
        property point origin
        onActiveChanged: {
            pane.canvas.setTwoFingers(active);
            if (active) origin = centroid.position;
            else geo.pinchEnded();
        }
        onActiveScaleChanged: if (active) geo.pinchTo(activeScale, origin.x, origin.y)
    }

    Checkerboard {
        objectName: "checkerboard"
        visible: geo.main && pane.canvas.checkerboard
        x: geo.coveredRect.x
        y: geo.coveredRect.y
        width: geo.coveredRect.width
        height: geo.coveredRect.height
    }

    Item {
        id: stack
        objectName: pane.objectName + "Photo"
        width: geo.drawnWidth
        height: geo.drawnHeight
        x: (pane.width - width) / 2
        y: (pane.height - height) / 2
        transform: [
            Scale { origin.x: stack.width / 2; origin.y: stack.height / 2; xScale: geo.scaleX; yScale: geo.scaleY },
            Rotation { origin.x: stack.width / 2; origin.y: stack.height / 2; angle: geo.cropAngle },
            Translate { x: geo.offsetX; y: geo.offsetY },
            Rotation { origin.x: stack.width / 2; origin.y: stack.height / 2; angle: geo.turnAngle },
            Scale { origin.x: stack.width / 2; origin.y: stack.height / 2; xScale: geo.easeScale; yScale: geo.easeScale },
            Translate { x: geo.easeX; y: geo.easeY }
        ]

        CanvasPicture {
            objectName: pane.objectName + "Picture"
            anchors.fill: parent
            picture: geo.picture
        }
        CanvasPicture {
            objectName: pane.objectName + "Detail"
            visible: !geo.detailPicture.empty
            x: geo.detailFrame.x
            y: geo.detailFrame.y
            width: geo.detailFrame.width
            height: geo.detailFrame.height
            picture: geo.detailPicture
        }
        ComponentLoader {
            objectName: "splitSlot"
            anchors.fill: parent
            active: geo.main && pane.canvas.splitVisible
            sourceComponent: SplitOverlay {
                canvas: pane.canvas
                paneState: geo
            }
        }
        ComponentLoader {
            objectName: "maskPictureSlot"
            anchors.fill: parent
            active: geo.main && !pane.canvas.maskPicture.empty
            sourceComponent: CanvasPicture { objectName: "maskPicture"; picture: pane.canvas.maskPicture }
        }
        Repeater {
            model: geo.faceBoxes
            delegate: MouseArea {
                id: faceBox
                required property rect box
                required property int index
                objectName: "faceBox" + faceBox.index
                x: faceBox.box.x
                y: faceBox.box.y
                width: faceBox.box.width
                height: faceBox.box.height
                hoverEnabled: true
                onClicked: pane.canvas.clickFace(faceBox.index)
                ToolTip.visible: containsMouse
                ToolTip.text: qsTr("Bấm để chỉnh làm đẹp riêng người này")
                ToolTip.delay: 700
            }
        }
        ComponentLoader {
            objectName: "maskOverlaySlot"
            anchors.fill: parent
            active: geo.main && pane.canvas.maskEditing && !pane.canvas.showBefore && pane.maskOverlay !== null
            sourceComponent: pane.maskOverlay
        }
        ComponentLoader {
            objectName: "cropOverlayHost"
            anchors.fill: parent
            active: geo.main && pane.canvas.cropEditing && !pane.canvas.showBefore && pane.cropOverlay !== null
            sourceComponent: pane.cropOverlay
        }
        ComponentLoader {
            objectName: "visualizePictureSlot"
            anchors.fill: parent
            active: geo.main && !pane.canvas.visualizePicture.empty
            sourceComponent: CanvasPicture { objectName: "visualizePicture"; picture: pane.canvas.visualizePicture }
        }
        ComponentLoader {
            objectName: "retouchOverlaySlot"
            anchors.fill: parent
            active: geo.main && pane.canvas.retouchEditing && !pane.canvas.showBefore && pane.retouchOverlay !== null
            sourceComponent: pane.retouchOverlay
        }
        ComponentLoader {
            objectName: "clippingPictureSlot"
            anchors.fill: parent
            active: geo.main && !pane.canvas.clippingPicture.empty
            // Nearest pixel, so that the marked pixels stay crisp at any zoom.
            sourceComponent: CanvasPicture {
                objectName: "clippingPicture"
                interpolate: false
                picture: pane.canvas.clippingPicture
            }
        }
        ComponentLoader {
            objectName: "colorPickSlot"
            anchors.fill: parent
            active: geo.main && pane.canvas.colorPicking
            sourceComponent: ColorPickLayer {
                id: pickLayer
                objectName: "colorPickLayer"
                onPicked: (x, y) => pane.canvas.pickColor(x, y)
                ColorLoupe {
                    objectName: "colorLoupe"
                    visible: pickLayer.picking
                    x: pickLayer.loupeCentre.x - width / 2
                    y: pickLayer.loupeCentre.y - height / 2
                    picture: geo.picture
                    drawnSize: Qt.size(pickLayer.width, pickLayer.height)
                    point: pickLayer.pickAt
                    sampled: pickLayer.picking && pickLayer.width > 0 && pickLayer.height > 0
                             ? pane.canvas.sampleColor(pickLayer.pickAt.x / pickLayer.width, pickLayer.pickAt.y / pickLayer.height)
                             : undefined
                }
            }
        }
    }

    CropShade {
        objectName: "cropShade"
        visible: geo.cropShade
        anchors.centerIn: parent
        width: geo.fitBox.width
        height: geo.fitBox.height
        rotation: geo.turnAngle
        crop: geo.cropShadeSize
        centre: geo.pan
    }

    Item {
        objectName: "brushRing"
        visible: geo.brushDiameter > 0
        anchors.centerIn: parent
        width: geo.brushDiameter
        height: width
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.08)
            border.width: 4
            border.color: Qt.rgba(0, 0, 0, 0.45)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1.25
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: "white"
        }
    }

    CanvasTag {
        objectName: pane.objectName + "Label"
        visible: pane.label !== ""
        x: 8
        y: 8
        text: pane.label
    }
}
