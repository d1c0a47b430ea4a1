import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Workspace

// The shooting-session button of the project bars: the camera connection, the live album's dot
// with its waiting uploads and the client's hearts; a click shows or hides the session panel.
// Compact, only the symbol and the dot on a capsule whose fill shows the panel state.
PillButton {
    id: pill
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property CameraUse cameraUse
    required property Projects projects
    required property Uploads uploads
    property bool compact: false
    readonly property SessionPillState pillState: SessionPillState {
        objectName: "sessionPillState"
        catalog: pill.catalog
        browsing: pill.browsing
        cameraUse: pill.cameraUse
        projects: pill.projects
        uploads: pill.uploads
    }

    visible: pillState.placed
    implicitHeight: compact ? 44 : Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: compact ? 15 : (roomy ? 16 : 12)
    rightPadding: leftPadding
    opacity: compact ? (down ? 0.7 : 1) : (down ? 0.75 : enabled ? 1.0 : 0.4)
    Accessible.name: qsTr("Bảng phiên chụp")
    ToolTip.visible: hovered
    ToolTip.text: pillState.toolTip
    ToolTip.delay: 600
    onClicked: pillState.toggle()

    contentItem: RowLayout {
        objectName: "sessionPillLabel"
        spacing: 6
        Symbol {
            objectName: "sessionPillCamera"
            symbol: pill.pillState.cameraOpen ? "camera.fill" : "camera"
            size: pill.compact ? 15 : 12
            color: pill.pillState.cameraOpen ? Theme.success : Theme.secondary
        }
        Text {
            objectName: "sessionPillTitle"
            visible: !pill.compact
            text: qsTr("Phiên chụp")
            color: Theme.text
            font: pill.font
        }
        // The live album's dot: red while it takes photos, grey while paused.
        Rectangle {
            objectName: "sessionPillDot"
            readonly property bool on: pill.pillState.liveOn
            visible: pill.pillState.hasLive
            implicitWidth: 7
            implicitHeight: 7
            radius: 3.5
            color: on ? Qt.rgba(1, 0.23, 0.19, 1) : Qt.rgba(0.56, 0.56, 0.58, 1)
        }
        Text {
            objectName: "sessionPillPending"
            visible: !pill.compact && pill.pillState.hasLive && text !== ""
            text: pill.pillState.pendingText
            textFormat: Text.PlainText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "sessionPillHearts"
            visible: !pill.compact && pill.pillState.hasLive && text !== ""
            text: pill.pillState.heartText
            textFormat: Text.PlainText
            color: Theme.accent2
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.bold: true
        }
    }

    background: Item {
        Rectangle {
            objectName: "sessionPillCapsule"
            visible: pill.compact
            x: 3
            width: parent.width - 6
            height: 34
            anchors.verticalCenter: parent.verticalCenter
            radius: height / 2
            color: pill.pillState.panelShown ? Theme.withAlpha(Theme.accent, 0.35) : Theme.panelRaised
        }
        Rectangle {
            visible: !pill.compact
            anchors.fill: parent
            radius: 7
            color: Theme.panelRaised
            Rectangle {
                anchors.fill: parent
                radius: 7
                color: pill.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
            }
        }
        Rectangle {
            objectName: "sessionPillHighlight"
            visible: !pill.compact && pill.pillState.panelShown
            anchors.fill: parent
            radius: 7
            color: Theme.withAlpha(Theme.accent, 0.22)
            border.width: 1
            border.color: Theme.withAlpha(Theme.accent, 0.8)
        }
    }
}
