import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Velmora.Kit
import Velmora.Nimbra

// An album video from its address: a new player each time the view appears (or shows another
// video), playing from the start; paused and let go when it leaves. A click pauses or goes on.
Item {
    id: root
    required property url url
    readonly property CloudVideoPlayback playback: playback

    CloudVideoPlayback {
        id: playback
        objectName: "videoPlayback"
        url: root.url
        sink: output.videoSink
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        visible: playback.ready
        fillMode: VideoOutput.PreserveAspectFit
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: !playback.ready
        running: visible
    }
    Symbol {
        anchors.centerIn: parent
        visible: playback.ready && !playback.playing
        symbol: "play.fill"
        size: 40
        color: "white"
    }
    TapHandler { onTapped: playback.toggle() }
    function follow() {
        if (root.visible) playback.appear();
        else playback.disappear();
    }
    onVisibleChanged: root.follow()
    onUrlChanged: root.follow()
    Component.onCompleted: root.follow()
    Component.onDestruction: playback.disappear()
}
