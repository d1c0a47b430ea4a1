import QtQuick

// The toast of the library's undo offer.
Item {
    objectName: "undoToast"

    property QtObject library
}
