pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit

// Five rating stars; with `settable` a click on a star reports it through `starClicked`.
Item {
    id: root
    property int rating: 0
    property bool settable: false
    property real size: 8
    property real spacing: 0
    readonly property real pitch: size + 2 + spacing
    signal starClicked(int star)

    implicitWidth: 5 * pitch - spacing
    implicitHeight: size + 4

    // Five plain glyphs under one mouse area: a grid shows a row of stars on every tile.
    component Star: Symbol {
        required property int number
        objectName: "star" + number
        x: (number - 1) * root.pitch
        symbol: number <= root.rating ? "star.fill" : "star"
        color: number <= root.rating ? Theme.warning : Theme.withAlpha(Theme.secondary, 0.4)
        size: root.size
        width: root.size + 2
        height: root.size + 4
    }
    Star { number: 1 }
    Star { number: 2 }
    Star { number: 3 }
    Star { number: 4 }
    Star { number: 5 }

    MouseArea {
        anchors.fill: parent
        enabled: root.settable
        onClicked: (mouse) => root.starClicked(Math.min(5, Math.floor(mouse.x / root.pitch) + 1))
    }
}
