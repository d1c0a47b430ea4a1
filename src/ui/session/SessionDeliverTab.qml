pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra
import Velmora.Session

// The client delivery tab: the panel project's live album, the client's picks and the delivered
// album; without a project only a hint.
ColumnLayout {
    id: tab
    objectName: "sessionDeliverTab"
    required property Library library
    required property SessionPanelState panel
    readonly property bool roomy: Environment.roomy

    spacing: roomy ? 14 : 10

    Text {
        objectName: "deliverHint"
        visible: !tab.panel.hasProject
        Layout.fillWidth: true
        text: qsTr("Mở hoặc tạo một phiên chụp để giao ảnh cho khách.")
        wrapMode: Text.Wrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Theme.ui(11, tab.roomy))
    }
    ComponentLoader {
        Layout.fillWidth: true
        active: tab.panel.hasProject
        visible: active
        sourceComponent: ColumnLayout {
            spacing: tab.spacing
            LiveShareSection {
                Layout.fillWidth: true
                catalog: tab.library.catalog
                uploads: tab.library.uploads
                navigation: tab.library.navigation
                projectId: tab.panel.projectId
            }
            SelectionSection {
                Layout.fillWidth: true
                catalog: tab.library.catalog
                browsing: tab.library.browsing
                selectionState: tab.library.selectionState
                navigation: tab.library.navigation
                importer: tab.library.importer
                exports: tab.library.exports
                projectId: tab.panel.projectId
            }
            DeliveredSection {
                Layout.fillWidth: true
                catalog: tab.library.catalog
                uploads: tab.library.uploads
                navigation: tab.library.navigation
                projectId: tab.panel.projectId
            }
        }
    }
}
