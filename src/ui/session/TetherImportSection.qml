pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export
import Velmora.Session

// What happens to each new shot: its edit, when photos are exported, where they are delivered,
// and in the advanced group where shots are saved, which files come in, the JPEG of RAW+JPEG
// pairs, what the view does on arrival, the client screen and the file names.
ColumnLayout {
    id: section
    objectName: "tetherImportSection"
    required property Importer importer
    required property PresetUse presetUse
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property CameraUse cameraUse
    required property Projects projects
    required property Uploads uploads
    required property Exports exports
    property GoogleDrive google: null
    readonly property bool roomy: Environment.roomy

    spacing: 10

    ImportChoicesState {
        id: importChoices
        importer: section.importer
        presetUse: section.presetUse
    }
    TetherImportState {
        id: rules
        objectName: "tetherImportState"
        catalog: section.catalog
        browsing: section.browsing
        cameraUse: section.cameraUse
        importer: section.importer
        projects: section.projects
    }
    SessionDeliveryState {
        id: delivery
        objectName: "sessionDeliveryState"
        projects: section.projects
        catalog: section.catalog
        browsing: section.browsing
        uploads: section.uploads
        exports: section.exports
        cameraUse: section.cameraUse
        google: section.google
    }
    DefaultsFlag {
        id: clientWindow
        key: "clientWindow"
    }
    // Only a change opens or closes the window, never the value found when the row shows.
    Connections {
        target: clientWindow
        function onValueChanged() {
            if (clientWindow.value) WindowActions.open("client")
            else WindowActions.dismiss("client")
        }
    }

    InspectorSection {
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Mỗi tấm chụp xong")
        systemImage: "wand.and.stars"
        SettingRow {
            objectName: "autoEditRow"
            width: parent ? parent.width : 0
            icon: "wand.and.stars"
            title: QT_TRANSLATE_NOOP("Velmora", "Ảnh mới")
            help: qsTr("Chỉnh sửa tự áp cho mỗi ảnh vừa chụp: giống ảnh chụp trước đó trong phiên, hoặc một preset")
            control: Component {
                SettingMenu {
                    objectName: "effectMenu"
                    value: importChoices.effectTitle
                    choices: importChoices.effects
                    dividerAfter: 0
                    onChosen: row => importChoices.chooseEffect(row)
                }
            }
        }
    }
    InspectorSection {
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Xuất ảnh lúc nào?")
        systemImage: "square.and.arrow.up"
        ExportTimingPicker {
            width: parent ? parent.width : 0
            importer: section.importer
            large: section.roomy
        }
    }
    InspectorSection {
        objectName: "sendSection"
        visible: delivery.hasProject
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Gửi đi")
        systemImage: "paperplane"
        SessionDeliveryRows {
            width: parent ? parent.width : 0
            importer: section.importer
            delivery: delivery
        }
    }
    AdvancedGroup {
        objectName: "importAdvanced"
        Layout.fillWidth: true
        title: QT_TRANSLATE_NOOP("Velmora", "Nâng cao")
        summary: rules.advancedSummary
        defaultsKey: "advanced.sessionPanel.session"

        TetherImportAdvanced {
            width: parent ? parent.width : 0
            rules: rules
            delivery: delivery
            clientWindow: clientWindow
        }
    }
}
