import QtQuick
import Velmora.Kit

// Five rating stars; with `settable` a click on a star reports it through `starClicked`.
Row {
    id: root
    property int rating: 0
    property bool settable: false
    property real size: 8
    signal starClicked(int star)

    spacing: 0

    Repeater {
        model: 5
        Symbol {
            id: star
            required property int index
            objectName: "star" + (index + 1)
            symbol: index < root.rating ? "star.fill" : "star"
            color: index < root.rating ? Theme.warning : Theme.withAlpha(Theme.secondary, 0.4)
            size: root.size
            width: root.size + 2
            height: root.size + 4

            MouseArea {
                anchors.fill: parent
                enabled: root.settable
                onClicked: root.starClicked(star.index + 1)
            }
        }
    }
}
