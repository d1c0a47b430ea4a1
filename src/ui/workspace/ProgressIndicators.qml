import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The toolbars' trailing indicators: file work under way, thumbnails being rendered, then the
// activity button.
Row {
    id: root
    required property ActivityState activity
    required property Importer importer
    required property TrashBin trashBin
    spacing: 10

    FileWorkProgress {
        anchors.verticalCenter: parent.verticalCenter
        importer: root.importer
        trashBin: root.trashBin
    }

    Row {
        objectName: "thumbnailProgress"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.activity.thumbnailsPending > 0
        spacing: 4

        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 14
            implicitHeight: 14
            running: parent.visible
        }
        Text {
            objectName: "thumbnailCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.activity.thumbnailsPending
            color: Theme.secondary
            font.family: Theme.monoFontFamily
            font.pixelSize: 11
            HoverHandler { id: countHover }
            ToolTip.visible: countHover.hovered
            ToolTip.text: root.activity.thumbnailsToolTip
        }
    }

    ActivityButton {
        anchors.verticalCenter: parent.verticalCenter
        activity: root.activity
    }
}
