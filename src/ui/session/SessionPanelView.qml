pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Export
import Velmora.Nimbra
import Velmora.Session

// The session panel: a header naming the project it is about with the camera and live-album
// dots, then the tabs. The desktop header or, while roomy, the phone header with a status line.
Rectangle {
    id: view
    objectName: "sessionPanelView"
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
    // The Google Drive client of the delivery rows; none: they read as disconnected.
    property GoogleDrive google: null
    // The network camera finder of the camera card's Wi-Fi box.
    property CameraFinderFactory finders: null
    readonly property CameraController camera: view.cameraUse.camera
    readonly property bool roomy: Environment.roomy
    signal closeRequested

    color: Theme.panel

    SessionPanelState {
        id: panelState
        objectName: "sessionPanelState"
        projects: view.projects
        catalog: view.catalog
        browsing: view.browsing
        cameraUse: view.cameraUse
    }
    CameraStatus {
        id: cameraStatus
        camera: view.camera
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ComponentLoader {
            Layout.fillWidth: true
            sourceComponent: view.roomy ? phoneHeader : header
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        SessionPanelBody {
            Layout.fillWidth: true
            Layout.fillHeight: true
            catalog: view.catalog
            browsing: view.browsing
            selectionState: view.selectionState
            navigation: view.navigation
            cameraUse: view.cameraUse
            rendering: view.rendering
            uploads: view.uploads
            exports: view.exports
            importer: view.importer
            presetUse: view.presetUse
            projects: view.projects
            camera: view.camera
            panel: panelState
            cameraStatus: cameraStatus
            google: view.google
            finders: view.finders
        }
    }

    Component {
        id: header
        Item {
            implicitHeight: 46
            RowLayout {
                objectName: "sessionPanelHeader"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 1
                    Text {
                        text: qsTr("Bảng phiên chụp")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                    Text {
                        objectName: "sessionPanelTitle"
                        Layout.fillWidth: true
                        text: panelState.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
                Rectangle {
                    objectName: "sessionPanelCameraDot"
                    Layout.leftMargin: 4
                    implicitWidth: 7
                    implicitHeight: 7
                    radius: 3.5
                    color: cameraStatus.sessionOpen ? Theme.success : "gray"
                    HoverHandler { id: dotHover }
                    ToolTip.visible: dotHover.hovered
                    ToolTip.text: cameraStatus.sessionOpen ? qsTr("Đã nối máy ảnh") : qsTr("Chưa nối máy ảnh")
                }
                LiveDot {
                    objectName: "sessionPanelLiveDot"
                    visible: panelState.hasLive
                    on: panelState.liveOn
                    size: 7
                }
                IconButton {
                    objectName: "sessionPanelClose"
                    systemImage: "xmark"
                    help: QT_TRANSLATE_NOOP("Velmora", "Ẩn bảng phiên chụp (Ctrl+Shift+T)")
                    onClicked: view.closeRequested()
                }
            }
        }
    }

    Component {
        id: phoneHeader
        RowLayout {
            objectName: "sessionPanelPhoneHeader"
            spacing: 12
            ColumnLayout {
                Layout.leftMargin: 18
                Layout.topMargin: 18
                Layout.bottomMargin: 10
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 4
                Text {
                    objectName: "sessionPanelTitle"
                    Layout.fillWidth: true
                    text: panelState.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
                RowLayout {
                    objectName: "sessionPanelStatus"
                    spacing: 6
                    Rectangle {
                        implicitWidth: 8
                        implicitHeight: 8
                        radius: 4
                        color: cameraStatus.sessionOpen ? Theme.success : "gray"
                    }
                    StatusText {
                        objectName: "sessionPanelCameraText"
                        text: cameraStatus.sessionOpen ? qsTr("Đã nối máy ảnh") : qsTr("Chưa nối máy ảnh")
                    }
                    StatusText {
                        visible: panelState.hasLive
                        text: "·"
                    }
                    LiveDot {
                        objectName: "sessionPanelLiveDot"
                        visible: panelState.hasLive
                        on: panelState.liveOn
                        size: 8
                    }
                    StatusText {
                        objectName: "sessionPanelLiveText"
                        visible: panelState.hasLive
                        text: panelState.liveOn ? qsTr("Đang tải lên Nimbra") : qsTr("Nimbra tạm dừng")
                    }
                }
            }
            Item {
                objectName: "sessionPanelClose"
                Layout.leftMargin: 4
                Layout.rightMargin: 10
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 18
                implicitWidth: 44
                implicitHeight: 44
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Đóng")
                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.panelRaised
                    Symbol {
                        anchors.centerIn: parent
                        symbol: "xmark"
                        size: 16
                        weight: Font.DemiBold
                        color: Theme.secondary
                    }
                }
                TapHandler { onTapped: view.closeRequested() }
            }
        }
    }

    component StatusText: Text {
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
