pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector
import Velmora.Camera

// The last-shot viewer over the camera remote: the active project's photos, one page at a time,
// zoomed by a pinch or a double click and panned by dragging, following each new shot while the
// newest is shown. Its ways out go to the caller: back to live view, to the library, to the editor.
Item {
    id: viewer
    objectName: "shotViewer"
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Rendering rendering
    required property string startId
    signal back
    signal showInLibrary(string photoId)
    signal edit(string photoId)

    readonly property ShotViewerState state: ShotViewerState {
        catalog: viewer.catalog
        browsing: viewer.browsing
        rendering: viewer.rendering
        startId: viewer.startId
        zoom: pageZoom.zoom
        onCurrentChanged: pageZoom.reset()
    }

    PageZoom {
        id: pageZoom
        size: Qt.size(viewer.width, viewer.height)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    SwipePager {
        anchors.fill: parent
        count: viewer.state.count
        index: viewer.state.currentIndex
        model: viewer.state
        locked: pageZoom.zoomed
        onIndexRequested: index => viewer.state.currentIndex = index
        delegate: ShotPage {
            required property int pageIndex
            objectName: "shotPage" + pageIndex
            zoom: pageIndex === viewer.state.currentIndex ? pageZoom : null
        }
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
        dragThreshold: 10
        property point last
        onTranslationChanged: if (active) { last = Qt.point(translation.x, translation.y); pageZoom.drag(last); }
        onActiveChanged: if (!active) pageZoom.endDrag(last)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16

        Item {
            width: parent.width
            height: 40
            ViewerButton {
                objectName: "shotViewerBack"
                anchors.left: parent.left
                text: qsTr("Live view")
                symbol: "chevron.left"
                Accessible.name: qsTr("Trở lại live view")
                onClicked: viewer.back()
            }
            Text {
                objectName: "shotViewerName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (libraryButton.width + editButton.width + 20))
                text: viewer.state.currentName
                elide: Text.ElideMiddle
                color: Qt.rgba(1, 1, 1, 0.8)
                style: Text.Outline
                styleColor: Qt.rgba(0, 0, 0, 0.5)
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Row {
                anchors.right: parent.right
                spacing: 10
                ViewerButton {
                    id: libraryButton
                    objectName: "shotViewerLibrary"
                    text: qsTr("Thư viện")
                    symbol: "square.grid.2x2"
                    onClicked: viewer.showInLibrary(viewer.state.currentId)
                }
                ViewerButton {
                    id: editButton
                    objectName: "shotViewerEdit"
                    text: qsTr("Chỉnh ảnh")
                    symbol: "slider.horizontal.3"
                    accent: true
                    onClicked: viewer.edit(viewer.state.currentId)
                }
            }
        }
    }

    PagerCounter {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        visible: viewer.state.count >= 2
        index: viewer.state.currentIndex
        count: viewer.state.count
        onGo: step => viewer.state.go(step)
    }
}
