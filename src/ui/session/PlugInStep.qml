pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// The wizard's first step: the camera's status, the live view button in the page form, the
// ready line once the camera is reachable or else the cable / Wi-Fi choice with its guide, and
// whatever the host adds at the end.
ColumnLayout {
    id: step
    objectName: "plugInStep"
    required property SessionWizardState wizard
    required property CameraUse cameraUse
    required property CameraController camera
    property CameraFinderFactory finders: null
    property Component recent: null
    Layout.fillWidth: true
    spacing: 16

    CameraStatus {
        id: reach
        camera: step.camera
    }

    Rectangle {
        objectName: "cameraStatusCard"
        Layout.fillWidth: true
        implicitHeight: statusRow.implicitHeight + 32
        radius: 16
        color: Theme.panel
        border.width: 1
        border.color: Theme.stroke
        CameraStatusRow {
            id: statusRow
            x: 16
            y: 16
            width: parent.width - 32
            camera: step.camera
        }
    }

    LiveViewButton {
        Layout.fillWidth: true
        visible: !step.wizard.hasClose && (reach.sessionOpen || reach.wifiConnected)
        cameraUse: step.cameraUse
        camera: step.camera
        replacesWizard: true
        onCreate: step.wizard.go(1)
    }

    Text {
        objectName: "cameraReadyLine"
        visible: reach.sessionOpen || reach.overWiFi
        Layout.fillWidth: true
        text: qsTr("Máy ảnh đã sẵn sàng. Bấm Tiếp để chọn ảnh chụp xong sẽ ra sao.")
        color: Theme.secondary
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 15
    }

    ColumnLayout {
        objectName: "connectionChooser"
        visible: !(reach.sessionOpen || reach.overWiFi)
        Layout.fillWidth: true
        spacing: 16
        SegmentedPills {
            objectName: "connectionPills"
            fill: true
            selection: step.wizard.link
            options: [{ value: false, title: qsTr("Cáp"), icon: "cable.connector" },
                      { value: true, title: qsTr("Wi-Fi (BETA)"), icon: "wifi" }]
            onPicked: function(value) { step.wizard.link = value }
        }
        ComponentLoader {
            Layout.fillWidth: true
            sourceComponent: step.wizard.link ? wifiBox : cableGuide
        }
    }

    Component {
        id: wifiBox
        WiFiCameraBox {
            camera: step.camera
            autoFind: false
            finders: step.finders
        }
    }
    Component {
        id: cableGuide
        CableGuideContent {}
    }

    ComponentLoader {
        Layout.fillWidth: true
        active: step.recent !== null
        sourceComponent: step.recent
    }
}
