import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The divider between setting rows, inset past the rows' symbols.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: Environment.roomy ? 34 : 26
    implicitHeight: 1
    color: Theme.stroke
}
