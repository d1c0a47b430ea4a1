import QtQuick
import Velmora.Kit
import Velmora.Camera

// Drops down at the top of the window when a camera connects, names it and offers live view;
// goes away by itself. Never over an open camera remote.
Item {
    id: banner
    objectName: "cameraBanner"
    required property CameraUse cameraUse
    property int hideAfter: 10000  // milliseconds

    readonly property CameraBannerState bannerState: CameraBannerState {
        cameraUse: banner.cameraUse
        hideAfter: banner.hideAfter
    }
    readonly property bool drawn: bannerState.shown && !bannerState.remoteOpen

    width: Math.min(560, parent ? parent.width : 560)
    height: drawn ? card.height + 6 : 0
    visible: drawn
    clip: true

    Rectangle {
        id: card
        objectName: "cameraBannerCard"
        x: 12
        y: 6
        width: banner.width - 24
        height: 56
        radius: 14
        color: Theme.panelRaised
        border.color: Theme.stroke
        border.width: 1
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "camera.fill"
                color: Theme.success
            }
            Text {
                objectName: "cameraBannerName"
                anchors.verticalCenter: parent.verticalCenter
                text: banner.bannerState.cameraName
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("đã nối")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            LiveViewCapsule {
                objectName: "cameraBannerLiveView"
                anchors.verticalCenter: parent.verticalCenter
                TapHandler { onTapped: banner.bannerState.openLiveView() }
            }
            RemoteSquareButton {
                objectName: "cameraBannerClose"
                width: 32
                symbol: "xmark"
                size: 12
                weight: Font.Bold
                color: Theme.secondary
                help: qsTr("Đóng")
                onClicked: banner.bannerState.dismiss()
            }
        }
    }
}
