import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The queue table's four cells: name (takes the rest), time 160, result 170, actions 90; in
// the compact layout two lines: name and actions, then time and result indented.
Item {
    id: root
    property bool compact: false
    property Component name
    property Component time
    property Component result
    property Component action

    implicitHeight: compact ? compactLayout.implicitHeight : wide.implicitHeight

    RowLayout {
        id: wide
        visible: !root.compact
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12
        ComponentLoader { Layout.fillWidth: true; sourceComponent: root.compact ? null : root.name }
        ComponentLoader { Layout.preferredWidth: 160; sourceComponent: root.compact ? null : root.time }
        ComponentLoader { Layout.preferredWidth: 170; sourceComponent: root.compact ? null : root.result }
        ComponentLoader {
            Layout.preferredWidth: 90
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            sourceComponent: root.compact ? null : root.action
        }
    }
    ColumnLayout {
        id: compactLayout
        visible: root.compact
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6
        RowLayout {
            spacing: 8
            ComponentLoader { Layout.fillWidth: true; sourceComponent: root.compact ? root.name : null }
            ComponentLoader { sourceComponent: root.compact ? root.action : null }
        }
        RowLayout {
            Layout.leftMargin: 22
            spacing: 12
            ComponentLoader { sourceComponent: root.compact ? root.time : null }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            ComponentLoader { sourceComponent: root.compact ? root.result : null }
        }
    }
}
