import QtQuick
import Velmora.Kit

// The card the session panel puts around an advanced group: the content is its child.
Rectangle {
    id: root
    default property alias content: holder.data
    readonly property bool roomy: Environment.roomy
    readonly property real sideInset: roomy ? 14 : 12
    readonly property real endInset: roomy ? 4 : 2

    implicitWidth: holder.childrenRect.width + 2 * sideInset
    implicitHeight: holder.childrenRect.height + 2 * endInset
    radius: 8
    color: Theme.section

    Item {
        id: holder
        x: root.sideInset
        y: root.endInset
        width: root.width - 2 * root.sideInset
        height: childrenRect.height
    }
}
