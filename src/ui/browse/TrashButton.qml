import QtQuick

// The small capsule button that opens a trash, with the number of entries waiting in it.
Item {
    objectName: "trashButton"

    property int count: 0
    signal clicked()
}
