import QtQuick
import Velmora.Kit
import Velmora.Camera

// The frame rate of live view ("24 fps"); nothing while live view is off.
Text {
    id: root
    objectName: "fpsLabel"
    required property LiveViewFeed feed

    LiveFeedFacts {
        id: facts
        feed: root.feed
    }

    visible: facts.on
    text: qsTr("%1 fps").arg(facts.fps)
    color: Qt.rgba(1, 1, 1, 0.5)
    font.family: Theme.monoFontFamily  // digits of equal width
    font.pixelSize: 12
}
