import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The toolbar of the grid mode: the browsed source's title and counts, the activity indicators,
// the session pill of a project, the info and shortcuts buttons, export, language and account.
WorkspaceBar {
    id: bar
    objectName: "projectBar"
    required property ActivityState activity
    // Receives "velmora.showExport"; the main window opens the export sheet on it.
    required property WindowNotifications notifications
    // The workspace's "projectShowInfo" flag, flipped by the info button.
    required property DefaultsFlag showInfo
    property Component languageToggle
    property Component accountButton: null
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property Editing editing
    required property Exports exports
    // The session pill's.
    required property CameraUse cameraUse
    required property Projects projects
    required property Uploads uploads
    // The progress indicators' file work.
    required property Importer importer
    required property TrashBin trashBin

    ProjectBarState {
        id: barState
        browsing: bar.browsing
        catalog: bar.catalog
        editing: bar.editing
        exports: bar.exports
    }

    leading: Item {
        width: parent ? parent.width : 0
        implicitWidth: Math.max(title.implicitWidth, counts.implicitWidth)
        implicitHeight: lines.implicitHeight

        Column {
            id: lines
            width: parent.width
            spacing: 1
            Text {
                id: title
                objectName: "projectTitle"
                width: parent.width
                text: barState.title
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Text {
                id: counts
                objectName: "projectCounts"
                width: parent.width
                text: qsTr("%n ảnh · %1 đã chỉnh · %2 đã xuất", "", barState.photoCount).arg(barState.editedCount)
                          .arg(barState.exportedCount)
                color: Theme.secondary
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }

    ProgressIndicators {
        anchors.verticalCenter: parent.verticalCenter
        activity: bar.activity
        importer: bar.importer
        trashBin: bar.trashBin
    }
    SessionPill {
        objectName: "sessionPill"
        anchors.verticalCenter: parent.verticalCenter
        catalog: bar.catalog
        browsing: bar.browsing
        cameraUse: bar.cameraUse
        projects: bar.projects
        uploads: bar.uploads
    }
    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "infoButton"
            systemImage: "info.circle"
            help: QT_TRANSLATE_NOOP("Velmora", "Thông tin ảnh: sao, cờ, nhãn, từ khóa, EXIF")
            active: bar.showInfo.value
            onClicked: bar.showInfo.toggle()
        }
        ShortcutsButton {}
    }
    BarPillButton {
        objectName: "exportButton"
        anchors.verticalCenter: parent.verticalCenter
        prominent: true
        symbol: "square.and.arrow.up"
        title: qsTr("Xuất ảnh")
        iconOnly: bar.compact
        enabled: barState.photoCount > 0
        help: qsTr("Xuất ảnh (%1)").arg(KeyNames.shortcut("Ctrl+E"))
        onClicked: bar.notifications.post("velmora.showExport")
    }
    ComponentLoader {
        anchors.verticalCenter: parent.verticalCenter
        active: bar.languageToggle !== null
        visible: active
        sourceComponent: bar.languageToggle
    }
    ComponentLoader {
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: bar.accountButton
    }
}
