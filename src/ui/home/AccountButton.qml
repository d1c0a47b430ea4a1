import QtQuick

// The account menu of the header; stands empty until the account views are built.
Item {
    objectName: "accountButton"
    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
