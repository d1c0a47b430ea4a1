import QtQuick
import Velmora.Kit
import Velmora.Camera
import Velmora.Home

// "Live view": shown while the connected camera can stream; opens the camera remote.
PillButton {
    id: root
    objectName: "liveViewPill"
    required property HomeState homeState
    property CameraStatus camera: null

    visible: !!(camera && camera.liveViewSupported === true)
    text: "Live view"
    symbol: "camera.viewfinder"
    onClicked: homeState.openLiveView()
}
