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
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property SelectionState selectionState
    required property Navigation navigation
    required property CameraUse cameraUse
    required property Rendering rendering
    required property Uploads uploads
    required property Exports exports
    required property Importer importer
    required property PresetUse presetUse
    required property Projects projects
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
            catalog: content.catalog
            browsing: content.browsing
            uploads: content.uploads
            cameraUse: content.cameraUse
            navigation: content.navigation
            selectionState: content.selectionState
            rendering: content.rendering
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
            importer: content.importer
            presetUse: content.presetUse
            catalog: content.catalog
            browsing: content.browsing
            cameraUse: content.cameraUse
            projects: content.projects
            uploads: content.uploads
            exports: content.exports
            google: content.google
        }
    }
    ComponentLoader {
        objectName: "sessionDeliverTabLoader"
        Layout.fillWidth: true
        active: content.panel.tab === CameraUse.Deliver
        visible: active
        sourceComponent: SessionDeliverTab {
            catalog: content.catalog
            browsing: content.browsing
            uploads: content.uploads
            navigation: content.navigation
            selectionState: content.selectionState
            importer: content.importer
            exports: content.exports
            panel: content.panel
        }
    }
}
