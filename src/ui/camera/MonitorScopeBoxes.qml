import QtQuick
import Velmora.Kit
import Velmora.Canvas
import Velmora.Camera

// The floating scope boxes over the live picture: the histogram, the waveform (or RGB parade) and
// the vectorscope, each shown while its tool is on and its picture exists, each keeping its own
// place. The luma waveform and the parade are stored apart ("remoteWaveform…", "remoteParade…").
Item {
    id: root
    required property MonitorEngine engine
    required property LiveViewFeed feed
    readonly property monitorTools tools: engine.tools

    LiveFeedFacts {
        id: facts
        feed: root.feed
    }

    FloatingHistogram {
        objectName: "histogramBox"
        visible: root.tools.histogram && facts.hasHistogram
        prefix: "remote"
        feed: root.feed
        start: Qt.point(0, 0)
    }

    FloatingBox {
        objectName: "waveformBox"
        visible: root.tools.waveform && !root.engine.waveform.empty
        key: root.tools.parade ? "remoteParade" : "remoteWaveform"
        base: root.tools.parade ? Qt.size(300, 96) : Qt.size(200, 100)
        start: Qt.point(0, 1)
        label: "Waveform"
        CanvasPicture {
            anchors.fill: parent
            anchors.margins: 4
            picture: root.engine.waveform
        }
        WaveformGraticule {
            anchors.fill: parent
            anchors.margins: 4
            parade: root.tools.parade
        }
    }

    FloatingBox {
        objectName: "vectorscopeBox"
        visible: root.tools.vectorscope && !root.engine.vectorscope.empty
        key: "remoteVectorscope"
        base: Qt.size(140, 140)
        start: Qt.point(1, 0)
        label: "Vectorscope"
        VectorscopeGraticule {
            anchors.fill: parent
            anchors.margins: 4
        }
        CanvasPicture {
            anchors.fill: parent
            anchors.margins: 4
            picture: root.engine.vectorscope
        }
    }
}
