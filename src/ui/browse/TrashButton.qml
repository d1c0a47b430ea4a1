import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Kit

// The small capsule button that opens a trash, with the number of entries waiting in it. A count
// below 1 shows no number. The click does nothing by itself: the host handles `clicked`.
T.AbstractButton {
    id: root
    objectName: "trashButton"

    property int count: 0
    readonly property bool touch: Environment.touchIcons
    readonly property bool counted: count > 0

    hoverEnabled: true
    leftPadding: touch ? 12 : 9
    rightPadding: touch ? 12 : 9
    topPadding: 0
    bottomPadding: 0
    implicitWidth: Math.max(touch ? 44 : 0, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: touch ? 44 : 28

    Accessible.name: qsTr("Thùng rác")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Thùng rác")
    ToolTip.delay: 700

    contentItem: Row {
        spacing: 4
        Symbol {
            objectName: "trashSymbol"
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.counted ? "trash.fill" : "trash"
            size: root.touch ? 16 : 13
            weight: Font.Medium
            color: Theme.secondary
        }
        Text {
            objectName: "trashCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.counted
            text: String(root.count)   // plain digits, no grouping
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: root.touch ? 15 : 12
            font.weight: Font.DemiBold
        }
    }

    background: Rectangle {
        objectName: "trashCapsule"
        radius: height / 2
        color: Theme.panelRaised
        opacity: root.down ? 0.75 : 1
    }

    // Only the capsule takes clicks, not the corners outside its rounded ends.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.height / 2;
            const cx = Math.min(Math.max(point.x, r), root.width - r);
            const dx = point.x - cx, dy = point.y - r;
            return point.y >= 0 && point.y <= root.height && dx * dx + dy * dy <= r * r;
        }
    }
}
