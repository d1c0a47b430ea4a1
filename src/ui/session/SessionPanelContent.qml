pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Export
import Velmora.Session

// The column of the selected tab, below the notice about where camera shots go. Only the selected
// tab is built, so each tab's sections start and stop their own work with it.
ColumnLayout {
    id: content
    objectName: "sessionPanelContent"
    required property Library library
    required property CameraController camera
    required property SessionPanelState panel
    required property CameraStatus cameraStatus
    required property GoogleDrive google
    required property CameraFinderFactory finders
    readonly property bool roomy: Environment.roomy

    spacing: roomy ? 14 : 10

    SessionTarget {
        Layout.fillWidth: true
        panel: content.panel
    }
    ComponentLoader {
        objectName: "sessionCameraTabLoader"
        Layout.fillWidth: true
        active: content.panel.tab === CameraUse.Camera
        visible: active
        sourceComponent: SessionCameraTab {
            library: content.library
            camera: content.camera
            cameraStatus: content.cameraStatus
            finders: content.finders
        }
    }
    ComponentLoader {
        objectName: "sessionSessionTabLoader"
        Layout.fillWidth: true
        active: content.panel.tab === CameraUse.Session
        visible: active
        sourceComponent: SessionSessionTab {
            importer: content.library.importer
            presetUse: content.library.presetUse
            catalog: content.library.catalog
            browsing: content.library.browsing
            cameraUse: content.library.cameraUse
            projects: content.library.projects
            uploads: content.library.uploads
            exports: content.library.exports
            google: content.google
        }
    }
    ComponentLoader {
        objectName: "sessionDeliverTabLoader"
        Layout.fillWidth: true
        active: content.panel.tab === CameraUse.Deliver
        visible: active
        sourceComponent: SessionDeliverTab {
            library: content.library
            panel: content.panel
        }
    }
}
