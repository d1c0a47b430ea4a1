import QtQuick
import QtQuick.Templates as T
import Velmora.Kit

// A button that opens its sections as a pull-down menu. `label` draws the face; callers style it.
// A face that is a button itself (a PillButton) opens the menu with its own click.
T.AbstractButton {
    id: root
    property string title
    property var sections: function() { return []; }
    property Component label: null
    readonly property alias menu: menu

    hoverEnabled: true
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight
    contentItem: ComponentLoader {
        sourceComponent: root.label
        onLoaded: {
            const button = item as T.AbstractButton;
            if (button)
                button.clicked.connect(root.openMenu);
        }
    }
    onClicked: openMenu()

    function openMenu() {
        menu.build();
        menu.popup(root, 0, root.height);
    }

    MenuActionsContent {
        id: menu
        objectName: "appMenu"
        sections: root.sections
    }
}
