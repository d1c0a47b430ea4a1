import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Camera
import Velmora.Home

// The header's camera button: shows whether a camera is connected and opens the session panel on
// its camera tab for the active project.
Item {
    id: root
    objectName: "cameraChip"
    required property HomeState homeState
    property CameraStatus camera: null

    readonly property bool connected: !!(camera && camera.sessionOpen === true)
    readonly property string deviceName: camera && camera.deviceName ? String(camera.deviceName) : ""
    readonly property string accessibleLabel: connected ? (deviceName !== "" ? deviceName : qsTr("Máy ảnh"))
                                                        : qsTr("Chưa cắm máy")
    readonly property string toolTipText: {
        const state = connected ? qsTr("Đã kết nối %1").arg(deviceName !== "" ? deviceName : qsTr("máy ảnh"))
                                : qsTr("Chưa cắm máy ảnh");
        const project = homeState.activeProjectName !== "" ? homeState.activeProjectName : "—";
        return state + " · " + qsTr("Chụp có dây: ảnh mới vào dự án “%1”").arg(project);
    }

    implicitWidth: 30
    implicitHeight: 28

    Accessible.role: Accessible.Button
    Accessible.name: accessibleLabel

    Rectangle {
        objectName: "cameraChipGlow"
        anchors.fill: parent
        anchors.margins: -3
        radius: 10
        color: "transparent"
        border.width: 3
        border.color: root.connected ? Theme.withAlpha(Theme.success, 0.2) : "transparent"
    }
    Rectangle {
        objectName: "cameraChipFrame"
        anchors.fill: parent
        radius: 7
        color: root.connected ? Theme.withAlpha(Theme.success, 0.18) : Theme.panelRaised
        border.width: 1
        border.color: root.connected ? Theme.withAlpha(Theme.success, 0.5) : "transparent"
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }
    Symbol {
        objectName: "cameraChipSymbol"
        anchors.centerIn: parent
        symbol: root.connected ? "camera.fill" : "cable.connector.slash"
        size: 13
        weight: Font.DemiBold
        color: root.connected ? Theme.success : Theme.secondary
    }
    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        onClicked: root.homeState.openCameraPanel()
    }

    ToolTip.visible: hover.hovered
    ToolTip.text: toolTipText
    ToolTip.delay: 700
}
