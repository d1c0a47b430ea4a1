import QtQuick
import Velmora.Kit
import Velmora.Camera

// The camera's battery; nothing at all while it is unknown.
SymbolLabel {
    objectName: "batteryLabel"
    required property CameraStatus status
    visible: status.battery !== ""
    symbol: "battery.75percent"
    symbolSize: 12
    text: status.battery
    color: Qt.rgba(1, 1, 1, 0.7)
    font.family: Theme.fontFamily
    font.pixelSize: 12
}
