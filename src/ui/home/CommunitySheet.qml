import QtQuick

// The community store sheet; stands empty until the community store is built.
Item {
    objectName: "communitySheet"
    property QtObject library
    property string start
    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
