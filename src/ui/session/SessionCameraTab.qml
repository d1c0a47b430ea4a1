import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Nimbra
import Velmora.Session

// The camera tab: the session guide (not while roomy), live view while the camera streams it,
// the histogram, the camera's state, its settings (over the PTP session, else the Wi-Fi remote's,
// else none) and the diagnostics.
ColumnLayout {
    id: tab
    objectName: "sessionCameraTab"
    required property Library library
    required property CameraController camera
    required property CameraStatus cameraStatus
    readonly property bool roomy: Environment.roomy

    spacing: roomy ? 14 : 10

    Loader {
        Layout.fillWidth: true
        active: !tab.roomy
        visible: active
        sourceComponent: SessionGuide {
            library: tab.library
            cameraOpen: tab.cameraStatus.sessionOpen
        }
    }
    Loader {
        Layout.fillWidth: true
        active: tab.cameraStatus.liveViewSupported
        visible: active
        sourceComponent: LiveViewCard {
            library: tab.library
            camera: tab.camera
        }
    }
    InspectorSection {
        objectName: "histogramCard"
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Biểu đồ")
        systemImage: "chart.bar.xaxis"
    }
    InspectorSection {
        objectName: "cameraInfoCard"
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Thông tin máy ảnh")
        systemImage: "camera"
    }
    InspectorSection {
        objectName: "cameraSettingsSection"
        visible: tab.cameraStatus.sessionOpen
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Cài đặt camera")
        systemImage: "slider.horizontal.3"
    }
    Loader {
        Layout.fillWidth: true
        active: !tab.cameraStatus.sessionOpen && tab.cameraStatus.wifiConnected
        visible: active
        sourceComponent: WiFiSettingsSection {
            camera: tab.camera
        }
    }
    InspectorSection {
        objectName: "diagnosticsSection"
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Nâng cao")
        systemImage: "slider.horizontal.3"
    }
}
