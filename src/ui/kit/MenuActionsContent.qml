import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// A menu drawn from sections (see MenuActions). `sections` is a function, called again by each
// `build`, so titles, enabled flags and check marks show the caller's state when the menu opens.
Menu {
    id: menu
    property var sections: function() { return []; }

    function build() {
        clear(menu);
        for (const item of MenuActions.layout(sections())) add(menu, item);
        fitWidth(menu);
    }
    // As wide as its widest entry (at least 200), so no title is cut: the list clips its rows.
    function fitWidth(target) {
        let widest = 200 - target.leftPadding - target.rightPadding;
        for (let i = 0; i < target.count; ++i) {
            const entry = target.itemAt(i);
            if (entry) widest = Math.max(widest, entry.implicitWidth + (entry.subMenu ? 16 : 0));
        }
        target.width = Math.ceil(widest + target.leftPadding + target.rightPadding);
    }
    function clear(target) {
        while (target.count > 0) {
            const item = target.takeItem(0);
            if (item.subMenu) item.subMenu.destroy();
            item.destroy();
        }
    }
    function add(target, item) {
        if (item.kind === "divider") {
            target.addItem(dividerComponent.createObject(target.contentItem));
        } else if (item.kind === "submenu") {
            const submenu = submenuComponent.createObject(target, { title: item.title });
            for (const child of item.children) add(submenu, child);
            fitWidth(submenu);
            target.addMenu(submenu);
            const face = target.itemAt(target.count - 1);
            face.symbol = item.symbol;
            face.enabled = item.enabled;
        } else {
            const entryItem = entryComponent.createObject(target.contentItem, {
                text: item.title, symbol: item.symbol, enabled: item.enabled,
                destructive: item.destructive, info: item.kind === "info" });
            if (item.kind === "button") entryItem.triggered.connect(item.entry.action);
            target.addItem(entryItem);
        }
    }

    padding: 4
    delegate: MenuEntryItem {}
    background: Rectangle {
        implicitWidth: 200
        color: Theme.panelRaised
        radius: 6
        border.width: 1
        border.color: Theme.stroke
    }

    property Component dividerComponent: MenuSeparator {
        contentItem: Rectangle { implicitHeight: 1; color: Theme.stroke }
    }
    property Component entryComponent: MenuEntryItem {}
    property Component submenuComponent: Menu {
        padding: 4
        delegate: MenuEntryItem {}
        background: Rectangle {
            implicitWidth: 200
            color: Theme.panelRaised
            radius: 6
            border.width: 1
            border.color: Theme.stroke
        }
    }
}
