import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The line between the rows of a card, starting under the row titles rather than the icons.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: 38
    implicitHeight: 1
    color: Theme.stroke
}
