import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// Over the remote while the camera offers no live view: plug in a cable or connect over Wi-Fi.
// Its close button closes the box alone; the remote stays.
Flickable {
    id: card
    objectName: "connectCard"
    required property CameraRemoteState remote
    property CameraFinderFactory finders: null
    signal closeRequested

    contentHeight: frame.height + 40
    clip: true
    ScrollBar.vertical: ScrollBar {}

    // Only the card hides what lies under it.
    Rectangle {
        id: frame
        y: 20
        x: (card.width - width) / 2
        width: Math.min(460, card.width - 40)
        height: column.implicitHeight + 32
        radius: 16
        color: Qt.rgba(0.1, 0.1, 0.1, 1)
        TapHandler {}  // clicks on the card stay on it

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            Item {
                width: parent.width
                height: 44
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Nối máy ảnh")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
                RemoteSquareButton {
                    objectName: "connectCardClose"
                    anchors.right: parent.right
                    symbol: "xmark"
                    size: 16
                    weight: Font.DemiBold
                    color: "white"
                    help: qsTr("Đóng")
                    onClicked: card.closeRequested()
                }
            }
            SymbolLabel {
                symbol: "cable.connector"
                symbolSize: 14
                text: qsTr("Cắm cáp USB vào máy ảnh — hình hiện ngay.")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            WiFiCameraBox {
                width: parent.width
                camera: card.remote.camera
                finders: card.finders
                autoFind: true
            }
        }
    }
}
