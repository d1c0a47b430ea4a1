import QtQuick
import QtQuick.Controls
import Velmora.Camera

// One page of the test-shot viewer with its own zoom and pan: a double click zooms to 2.5 at the
// pointer, a pinch zooms 1…6, a drag pans while zoomed in. The first zoom-in loads a 4096-pixel
// picture that stays with the page. Leaving the page resets its zoom.
Item {
    id: page
    required property int pageIndex
    required property string file
    required property pictureRef picture
    required property bool active
    signal zoomReported(bool zoomed)

    PageZoom {
        id: pageZoom
        size: Qt.size(page.width, page.height)
        onZoomedChanged: if (page.active) page.zoomReported(zoomed)
    }
    onActiveChanged: if (!active) pageZoom.reset()

    ShotPicture {
        id: sharp
        file: page.file
        side: 4096
        enabled: pageZoom.zoomed
    }

    ShotPage {
        anchors.fill: parent
        picture: sharp.hasPicture ? sharp.picture : page.picture
        zoom: pageZoom
    }

    TapHandler {
        onDoubleTapped: eventPoint => pageZoom.doubleTap(eventPoint.position)
    }
    PinchHandler {
        target: null
        property real last: 1
        onActiveScaleChanged: if (active) { last = activeScale; pageZoom.pinch(activeScale); }
        onActiveChanged: if (active) last = 1; else pageZoom.endPinch(last)
    }
    DragHandler {
        target: null
        enabled: pageZoom.zoomed
        dragThreshold: 0
        property point last
        onTranslationChanged: if (active) { last = Qt.point(translation.x, translation.y); pageZoom.drag(last); }
        onActiveChanged: if (!active) pageZoom.endDrag(last)
    }
}
