pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Camera

// The test-shot viewer in place of live view: every test shot, one page at a time, each with its
// own zoom; a zoomed page locks the swipe (the counter's arrows and keys still page).
Item {
    id: viewer
    objectName: "trialShotViewer"
    required property TrialShots trial
    required property string start
    signal back

    property bool zoomed: false

    readonly property TrialViewerState state: TrialViewerState {
        trial: viewer.trial
        start: viewer.start
        // A page left zoomed in resets itself; the new page starts unzoomed, so the swipe is free again.
        onCurrentChanged: viewer.zoomed = false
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
        locked: viewer.zoomed
        onIndexRequested: index => viewer.state.go(index)
        delegate: TrialShotPage {
            objectName: "trialShotPage" + pageIndex
            active: pageIndex === viewer.state.currentIndex
            onZoomReported: zoomed => viewer.zoomed = zoomed
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        height: 44
        ViewerButton {
            objectName: "trialViewerBack"
            anchors.left: parent.left
            buttonHeight: 44
            text: qsTr("Live view")
            symbol: "chevron.left"
            Accessible.name: qsTr("Trở lại live view")
            onClicked: viewer.back()
        }
        Text {
            objectName: "trialViewerName"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 240)
            visible: viewer.state.count > 0
            text: viewer.state.currentName
            elide: Text.ElideMiddle
            color: Qt.rgba(1, 1, 1, 0.8)
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.5)
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    PagerCounter {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        visible: viewer.state.count >= 2
        index: viewer.state.currentIndex
        count: viewer.state.count
        onGo: step => viewer.state.go(viewer.state.currentIndex + step)
    }
}
