import QtQuick

// The cloud album button of the header; stands empty until the cloud albums are built.
Item {
    objectName: "nimbraButton"
    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
