pragma ComponentBehavior: Bound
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
    required property CameraFinderFactory finders
    readonly property bool roomy: Environment.roomy

    spacing: roomy ? 14 : 10

    ComponentLoader {
        Layout.fillWidth: true
        active: !tab.roomy
        visible: active
        sourceComponent: SessionGuide {
            catalog: tab.library.catalog
            browsing: tab.library.browsing
            uploads: tab.library.uploads
            cameraUse: tab.library.cameraUse
            navigation: tab.library.navigation
            cameraOpen: tab.cameraStatus.sessionOpen
        }
    }
    ComponentLoader {
        Layout.fillWidth: true
        active: tab.cameraStatus.liveViewSupported
        visible: active
        sourceComponent: LiveViewCard {
            cameraUse: tab.library.cameraUse
            camera: tab.camera
        }
    }
    HistogramCard {
        Layout.fillWidth: true
        selectionState: tab.library.selectionState
        rendering: tab.library.rendering
        camera: tab.camera
    }
    CameraInfoCard {
        Layout.fillWidth: true
        camera: tab.camera
        finders: tab.finders
    }
    ComponentLoader {
        Layout.fillWidth: true
        active: tab.cameraStatus.sessionOpen
        visible: active
        sourceComponent: CameraSettingsSection {
            camera: tab.camera
        }
    }
    ComponentLoader {
        Layout.fillWidth: true
        active: !tab.cameraStatus.sessionOpen && tab.cameraStatus.wifiConnected
        visible: active
        sourceComponent: WiFiSettingsSection {
            camera: tab.camera
        }
    }
    DiagnosticsSection {
        Layout.fillWidth: true
        camera: tab.camera
    }
}
