import QtQuick
import QtQuick.Templates as T
import Velmora.Kit

// A button that opens its sections as a pull-down menu. `label` draws the face; callers style it.
T.AbstractButton {
    id: root
    property string title
    property var sections: function() { return []; }
    property Component label: null
    readonly property alias menu: menu

    hoverEnabled: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    contentItem: Loader {
        id: face
        sourceComponent: root.label
    }
    onClicked: {
        menu.build();
        menu.popup(root, 0, root.height);
    }

    MenuActionsContent {
        id: menu
        objectName: "appMenu"
        sections: root.sections
    }
}
