import QtQuick

// The newest shot's place while there is none yet, so the shutter keeps its position.
Item {
    width: 52
    height: 52
}
