pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Export
import Velmora.Session

// The panel's tab strip (segmented pills on the desktop, three large buttons while roomy), bound
// to the library's session tab, above the scrolling column of the selected tab.
ColumnLayout {
    id: body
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
    readonly property var tabs: [CameraUse.Camera, CameraUse.Session, CameraUse.Deliver]
    readonly property var phoneSymbols: ["camera", "slider.horizontal.3", "qrcode"]

    spacing: 0

    SegmentedPills {
        objectName: "sessionTabs"
        visible: !body.roomy
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        fill: true
        selection: body.panel.tab
        options: body.tabs.map((tab, index) => ({value: tab, title: body.panel.tabTitles[index]}))
        onPicked: value => body.panel.tab = value
    }
    Rectangle {
        visible: !body.roomy
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.stroke
    }

    RowLayout {
        id: phoneTabs
        objectName: "sessionPhoneTabs"
        visible: body.roomy
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.topMargin: 12
        Layout.bottomMargin: 6
        spacing: 6
        Repeater {
            model: body.tabs.length
            Item {
                id: tabButton
                required property int index
                readonly property bool selected: body.panel.tab === body.tabs[index]
                objectName: "sessionPhoneTab" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 60
                Accessible.role: Accessible.Button
                Accessible.name: body.panel.tabTitles[index]
                Accessible.selected: selected
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: tabButton.selected ? Theme.accentSoft : Theme.withAlpha(Theme.panelRaised, 0.5)
                    border.width: tabButton.selected ? 1.5 : 0
                    border.color: Theme.withAlpha(Theme.accent, 0.7)
                }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 4
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: body.phoneSymbols[tabButton.index]
                        size: 19
                        weight: Font.DemiBold
                        color: tabButton.selected ? Theme.text : Theme.secondary
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: body.panel.tabTitles[tabButton.index]
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                        color: tabButton.selected ? Theme.text : Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
                TapHandler { onTapped: body.panel.tab = body.tabs[tabButton.index] }
            }
        }
    }

    ScrollView {
        id: scroller
        objectName: "sessionPanelScroller"
        Layout.fillWidth: true
        Layout.fillHeight: true
        readonly property real inset: body.roomy ? 14 : 10
        contentWidth: availableWidth
        contentHeight: content.implicitHeight + 2 * inset
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        SessionPanelContent {
            id: content
            x: scroller.inset
            y: scroller.inset
            width: scroller.availableWidth - 2 * scroller.inset
            catalog: body.catalog
            browsing: body.browsing
            selectionState: body.selectionState
            navigation: body.navigation
            cameraUse: body.cameraUse
            rendering: body.rendering
            uploads: body.uploads
            exports: body.exports
            importer: body.importer
            presetUse: body.presetUse
            projects: body.projects
            camera: body.camera
            panel: body.panel
            cameraStatus: body.cameraStatus
            google: body.google
            finders: body.finders
        }
    }
}
