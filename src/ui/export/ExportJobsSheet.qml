pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// "Xuất & tải lên": the running exports, the export history, Google Drive and Nimbra uploads.
// Closing it stops nothing.
Rectangle {
    id: root
    required property Exports exports
    required property PhotoCatalog catalog
    required property Projects projects
    required property Uploads uploads
    property GoogleDrive google: null
    property UploadStatus nimbra: null   // the Nimbra upload status
    // The Nimbra tab's content; its host supplies it.
    property Component nimbraPanel: null
    signal closeRequested

    readonly property ExportJobsState sheet: jobsState
    color: Theme.panel
    implicitWidth: 760
    implicitHeight: 520

    ExportJobsState {
        id: jobsState
        objectName: "exportJobsState"
        exports: root.exports
        nimbra: root.nimbra
        width: root.width
        Component.onCompleted: appear()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            Text {
                text: qsTranslate("Velmora", "Xuất & tải lên")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "exportJobsClose"
                systemImage: "xmark"
                help: QT_TRANSLATE_NOOP("Velmora", "Đóng — ảnh vẫn xuất tiếp, mở lại bằng nút tiến trình")
                onClicked: root.closeRequested()
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
        SegmentedPills {
            objectName: "exportTabs"
            visible: !jobsState.uploading
            Layout.fillWidth: true
            Layout.leftMargin: jobsState.compact ? 14 : 20
            Layout.rightMargin: jobsState.compact ? 14 : 20
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            fill: true
            selection: jobsState.tab
            // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
            options: jobsState.tabTitles.map((title, i) => ({ value: i, title: title })) // qmllint disable type
            onPicked: value => jobsState.tab = value
        }

        // A finished export's files on their way to a Nimbra album, in place of the lists.
        ComponentLoader {
            objectName: "exportUploadHost"
            active: jobsState.uploading
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: ExportUploadSheet {
                exports: root.exports
                catalog: root.catalog
                uploads: root.uploads
                files: jobsState.uploadFiles
                name: jobsState.uploadName
                // Later: the sheet goes with the Loader, and it is still in its handler.
                // Qt 6.4's linter takes Qt.callLater for a property, not a method.
                onCloseRequested: Qt.callLater(jobsState.closeUpload) // qmllint disable type
                onStarted: Qt.callLater(jobsState.uploadStarted) // qmllint disable type
            }
        }

        // The running and finished lists.
        ColumnLayout {
            visible: !jobsState.uploading && jobsState.tab <= ExportJobsState.Finished
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            ExportColumns {
                objectName: "exportColumnHeader"
                visible: jobsState.showsHeader
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 6
                compact: false
                name: headerCell
                time: Component { HeaderText { text: qsTranslate("Velmora", "Thời gian xuất") } }
                result: Component { HeaderText { text: jobsState.resultTitle } }
                action: Component { HeaderText { text: qsTranslate("Velmora", "Thao tác"); horizontalAlignment: Text.AlignRight } }
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ListView {
                    objectName: "runningList"
                    anchors.fill: parent
                    visible: jobsState.tab === ExportJobsState.Running
                    clip: true
                    ScrollIndicator.vertical: ScrollIndicator {}
                    model: jobsState.jobs
                    delegate: ExportRunningRow { width: ListView.view.width; sheet: jobsState }
                }
                ListView {
                    objectName: "finishedList"
                    anchors.fill: parent
                    visible: jobsState.tab === ExportJobsState.Finished
                    clip: true
                    ScrollIndicator.vertical: ScrollIndicator {}
                    model: jobsState.records
                    delegate: ExportRecordRow { width: ListView.view.width; sheet: jobsState }
                }
                Text {
                    objectName: "exportEmptyText"
                    anchors.centerIn: parent
                    visible: text !== ""
                    text: jobsState.emptyText
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
            Rectangle {
                visible: jobsState.tab === ExportJobsState.Running
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.stroke
            }
            RowLayout {
                visible: jobsState.tab === ExportJobsState.Running
                Layout.fillWidth: true
                Layout.margins: 10
                Item { Layout.fillWidth: true }
                PauseAllButtons { sheet: jobsState }
            }
        }

        // Google Drive.
        Rectangle {
            visible: !jobsState.uploading && jobsState.tab === ExportJobsState.Upload
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.stroke
        }
        GoogleDriveStatusPanel {
            visible: !jobsState.uploading && jobsState.tab === ExportJobsState.Upload
            Layout.fillWidth: true
            Layout.fillHeight: true
            google: root.google
            catalog: root.catalog
            projects: root.projects
            covers: true
        }

        // Nimbra.
        Rectangle {
            visible: !jobsState.uploading && jobsState.tab === ExportJobsState.Nimbra
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.stroke
        }
        ComponentLoader {
            objectName: "nimbraPanel"
            visible: !jobsState.uploading && jobsState.tab === ExportJobsState.Nimbra
            active: visible
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.nimbraPanel
        }
    }

    component HeaderText: Text {
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Medium
    }
    Component { id: headerCell; HeaderText { text: qsTranslate("Velmora", "Tên dự án") } }
}
