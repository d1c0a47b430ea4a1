import QtQuick
import QtMultimedia

// The video of an announcement card: muted (no audio output at all), looping for as long as the
// card lives, without controls, fitted inside its box.
Item {
    id: root

    required property url source
    readonly property alias player: player
    readonly property VideoSink sink: output.videoSink

    MediaPlayer {
        id: player
        objectName: "promoPlayer"
        source: root.source
        loops: MediaPlayer.Infinite
        videoOutput: output
        Component.onCompleted: play()
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
}
