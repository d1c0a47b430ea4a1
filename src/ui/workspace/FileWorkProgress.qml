import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// An import's progress with its stop button, and the trash worker's moves, while they run.
Row {
    id: root
    required property Importer importer
    required property TrashBin trashBin
    spacing: 10
    visible: work.importing || work.moving

    FileWorkState {
        id: work
        objectName: "fileWork"
        importer: root.importer
        trashBin: root.trashBin
    }

    Row {
        objectName: "importProgress"
        anchors.verticalCenter: parent.verticalCenter
        visible: work.importing
        spacing: 5

        ProgressLine {
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            total: work.importTotal
            value: work.importDone
        }
        Text {
            objectName: "importProgressText"
            anchors.verticalCenter: parent.verticalCenter
            text: work.importText
            color: Theme.secondary
            font.pixelSize: 11
        }
        IconButton {
            objectName: "stopImport"
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "xmark.circle.fill"
            help: QT_TRANSLATE_NOOP("Velmora", "Dừng nhập")
            onClicked: work.cancelImport()
        }
    }

    Row {
        objectName: "moveProgress"
        anchors.verticalCenter: parent.verticalCenter
        visible: work.moving
        spacing: 5

        ProgressLine {
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            total: work.moveTotal
            value: work.moveDone
        }
        Text {
            objectName: "moveProgressText"
            anchors.verticalCenter: parent.verticalCenter
            text: work.moveText
            color: Theme.secondary
            font.pixelSize: 11
        }
    }
}
