import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Canvas
import Velmora.Camera

// The live view area of the camera remote: the camera's picture fitted into the area, with the
// focus mark, the meter, the guides, the scope boxes and the problem line over it. Over Wi-Fi a
// click on the picture focuses there; with `plainTapEnabled` a click emits `plainTapped` instead.
Item {
    id: root
    objectName: "remotePicture"
    required property CameraController camera
    required property MonitorEngine engine
    property bool showMeter: false
    property bool plainTapEnabled: false
    signal plainTapped

    readonly property RemotePictureState picture: RemotePictureState {
        camera: root.camera
        engine: root.engine
        area: Qt.size(root.width, root.height)
    }

    LiveViewControl {
        id: live
        camera: root.camera
    }

    LiveFeedFacts {
        id: facts
        feed: live.feed
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    CanvasPicture {
        objectName: "remotePictureImage"
        visible: root.picture.showing === RemotePictureState.Picture
        x: root.picture.imageRect.x
        y: root.picture.imageRect.y
        width: root.picture.imageRect.width
        height: root.picture.imageRect.height
        picture: root.picture.picture
    }

    BusyIndicator {
        objectName: "remotePictureWaiting"
        anchors.centerIn: parent
        visible: root.picture.showing === RemotePictureState.Waiting
        running: visible
        palette.dark: "white"
    }

    Column {
        anchors.centerIn: parent
        spacing: 10
        visible: root.picture.showing === RemotePictureState.Off
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "video.slash"
            size: 28
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        PillButton {
            objectName: "startLiveView"
            anchors.horizontalCenter: parent.horizontalCenter
            prominent: true
            text: qsTr("Bật live view")
            enabled: live.supported
            onClicked: live.start()
        }
    }

    TapHandler {
        onTapped: eventPoint => {
            if (root.plainTapEnabled)
                root.plainTapped();
            else
                root.picture.tap(eventPoint.position);
        }
    }

    Rectangle {
        objectName: "focusMark"
        visible: root.picture.hasFocusMark
        x: root.picture.focusMark.x - 32
        y: root.picture.focusMark.y - 32
        width: 64
        height: 64
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: Theme.success
    }

    MeterBadge {
        visible: root.showMeter && facts.hasMeter
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        feed: live.feed
    }

    MonitorGuides {
        objectName: "monitorGuides"
        anchors.fill: parent
        visible: root.picture.showing === RemotePictureState.Picture && root.engine.tools.showsGuides
        tools: root.engine.tools
        rect: root.picture.imageRect
    }

    MonitorScopeBoxes {
        anchors.fill: parent
        engine: root.engine
        feed: live.feed
    }

    Rectangle {
        objectName: "problemLine"
        visible: facts.problem !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: Math.min(problemText.implicitWidth, root.width - 24) + 16
        height: problemText.implicitHeight + 16
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.6)
        Text {
            id: problemText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 24)
            text: facts.problem
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
}
