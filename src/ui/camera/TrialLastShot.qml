import QtQuick
import QtQuick.Controls
import Velmora.Camera

// The newest test shot beside the shutter; a click opens the test-shot viewer on it. Without test
// shots an empty space of the same size, so the controls around it stay put.
Item {
    id: root
    objectName: "trialLastShot"
    required property TrialShots trial
    signal open(string file)

    width: 52
    height: 52

    NewestTrialShot {
        id: newest
        trial: root.trial
    }

    TrialThumb {
        objectName: "trialLastShotTile"
        visible: newest.file !== ""
        file: newest.file
        ToolTip.visible: hover.hovered
        ToolTip.text: qsTr("Xem ảnh vừa chụp")
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Xem ảnh vừa chụp")
        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: root.open(newest.file)
        }
    }
}
