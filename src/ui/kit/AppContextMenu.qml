import QtQuick
import Velmora.Kit

// The context menu of the view it fills: a secondary click opens its sections at the pointer.
MouseArea {
    id: root
    property string title
    property var sections: function() { return []; }
    readonly property alias menu: menu

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onPressed: (mouse) => {
        menu.build();
        menu.popup(root, mouse.x, mouse.y);
    }

    MenuActionsContent {
        id: menu
        objectName: "contextMenu"
        sections: root.sections
    }
}
