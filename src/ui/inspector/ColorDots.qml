pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector

// Round colour swatches led by one for no colour: `colors` has the roles red, green and blue.
// `selected` is a colour ([r, g, b]) or null for no colour; a colour that is not offered marks
// nothing. Picks report the index, −1 for none.
Row {
    id: dots
    property RowsModel colors: null
    property var selected: null
    signal picked(int index)

    function same(a, b) {
        if (!a || !b || a.length !== b.length) return false;
        for (let i = 0; i < a.length; ++i)
            if (a[i] !== b[i]) return false;
        return true;
    }

    spacing: 6

    NoneSwatch {
        objectName: "dotNone"
        anchors.verticalCenter: parent.verticalCenter
        size: 22
        selected: dots.selected === null || dots.selected === undefined
        TapHandler { onTapped: dots.picked(-1) }
    }
    Repeater {
        model: dots.colors
        delegate: Rectangle {
            id: dot
            required property int index
            required property real red
            required property real green
            required property real blue
            objectName: "dot" + dot.index
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: Qt.rgba(dot.red, dot.green, dot.blue, 1)
            border.width: 2
            border.color: dots.same(dots.selected, [dot.red, dot.green, dot.blue]) ? "white" : Theme.stroke
            TapHandler { onTapped: dots.picked(dot.index) }
        }
    }
}
