import QtQuick

// The sheet that renames a project or album.
Item {
    objectName: "renameProjectSheet"
}
