import QtQuick

// The cloud-album badge of a card; stands empty until the cloud albums are built.
Item {
    objectName: "nimbraBadge"
    property string albumId
    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
