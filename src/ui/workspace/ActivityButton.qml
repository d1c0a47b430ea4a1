import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Workspace

// The compact pill that sums up exports and uploads; a click opens the activity popover below it.
T.AbstractButton {
    id: root
    objectName: "activityButton"
    required property ActivityState activity
    property bool shown: false

    hoverEnabled: true
    implicitWidth: content.implicitWidth + 14
    implicitHeight: content.implicitHeight + 10
    onClicked: shown = !shown
    onShownChanged: shown ? popover.open() : popover.close()

    contentItem: Item {}
    background: Rectangle {
        radius: 7
        color: Theme.panelRaised
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5

        ProgressLine {
            objectName: "activityProgress"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.activity.hasExportProgress
            width: 46
            total: root.activity.progressTotal
            value: root.activity.exportDone
        }
        Text {
            objectName: "activityProgressText"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.activity.hasExportProgress
            text: root.activity.exportDone + "/" + root.activity.exportTotal
            color: Theme.secondary
            font.family: Theme.monoFontFamily
            font.pixelSize: 11
        }
        Symbol {
            objectName: "activityPaused"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.activity.hasExportProgress && root.activity.allPaused
            symbol: "pause.fill"
            size: 10
            color: Theme.secondary
        }
        BusyIndicator {
            objectName: "activitySpinner"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.activity.uploading
            running: visible
            implicitWidth: 14
            implicitHeight: 14
        }
        Symbol {
            objectName: "activitySymbol"
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.activity.statusSymbol
            size: 13
            color: root.activity.problem !== "" ? Theme.warning : Theme.secondary
        }
        Text {
            objectName: "activityPending"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.activity.pending > 0
            text: root.activity.pending
            color: Theme.secondary
            font.family: Theme.monoFontFamily
            font.pixelSize: 11
        }
    }

    ToolTip.visible: hovered && !shown
    ToolTip.text: root.activity.toolTip
    ToolTip.delay: 700

    Popup {
        id: popover
        objectName: "activityPopover"
        parent: root
        x: Math.min(0, root.width - width)
        y: root.height + 6
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: root.shown = false
        background: Rectangle {
            color: Theme.panel
            radius: 10
            border.width: 1
            border.color: Theme.stroke
        }
        contentItem: ActivityPopover {
            activity: root.activity
            onClose: root.shown = false
        }
    }
}
