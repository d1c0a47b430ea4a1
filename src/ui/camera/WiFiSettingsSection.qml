pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The session panel's camera settings: one row per setting, re-read every few seconds while the
// section exists.
InspectorSection {
    id: section
    objectName: "wifiSettingsSection"
    required property CameraController camera

    title: qsTr("Cài đặt camera")
    systemImage: "slider.horizontal.3"

    SettingsWatch { camera: section.camera }
    RemoteSettingsModel {
        id: sectionSettings
        camera: section.camera
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 6
        Text {
            objectName: "wifiSettingsReading"
            visible: sectionSettings.count === 0
            text: qsTr("Đang đọc thông số từ máy ảnh…")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: section.roomy ? 14 : 10.5
        }
        Repeater {
            model: sectionSettings
            delegate: WiFiSettingRow {
                Layout.fillWidth: true
                settings: sectionSettings
            }
        }
    }
}
