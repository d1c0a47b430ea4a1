import QtQuick
import Velmora.Kit

// The badge of a project whose folder is gone from the disk.
Rectangle {
    objectName: "missingFolderBadge"
    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Theme.withAlpha(Theme.danger, 0.85)

    CompactLabel {
        id: label
        anchors.centerIn: parent
        symbol: "trash"
        text: qsTr("Đã bị xóa")
        size: 10
        semibold: true
        color: "white"
    }
}
