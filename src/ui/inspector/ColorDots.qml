pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Inspector

// Round colour swatches led by one for no colour. `selected` is a colour ([r, g, b]) or null for
// no colour; a colour that is not offered marks nothing. Picks report the index, −1 for none.
Row {
    id: dots
    property var colors: []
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
            required property var modelData
            objectName: "dot" + index
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: modelData.length >= 3 ? Qt.rgba(modelData[0], modelData[1], modelData[2], 1) : Theme.panelRaised
            border.width: 2
            border.color: dots.same(dots.selected, modelData) ? "white" : Theme.stroke
            TapHandler { onTapped: dots.picked(dot.index) }
        }
    }
}
