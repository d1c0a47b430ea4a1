import QtQuick
import Velmora.Kit
import Velmora.Camera

// Shown instead of the camera's settings while there are none: not connected, or connected and
// the settings still being read.
Text {
    objectName: "noSettings"
    required property CameraStatus status
    text: status.connected ? qsTr("Đang đọc thông số từ máy ảnh…") : qsTr("Chưa nối máy ảnh.")
    color: Qt.rgba(1, 1, 1, 0.6)
    font.family: Theme.fontFamily
    font.pixelSize: 12
}
