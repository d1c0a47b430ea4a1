import QtQuick
import QtMultimedia

// The muted video of an announcement, looping for as long as the card lives. It takes no input:
// no playback control reacts.
Item {
    id: root
    property url source
    property string alt

    Accessible.role: Accessible.Animation
    Accessible.name: alt

    MediaPlayer {
        id: player
        source: root.source
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput { muted: true }
        videoOutput: output
        Component.onCompleted: play()
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        enabled: false
    }
}
