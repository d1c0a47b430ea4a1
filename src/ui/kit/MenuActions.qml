pragma Singleton
import QtQuick
import Velmora.Kit

// Menus are described as data: a menu is a list of sections, a section a list of entries made by
// `entry` (or `info`). `layout` turns sections into the items a menu shows, by the same rules for
// every menu of the application.
QtObject {
    // An entry from the given fields; every field left out takes its default, and each gets a new id.
    // Fields: title, icon, role ("normal" or "destructive"), enabled, checked, children, isInfo, action.
    function entry(fields) {
        return {
            id: Ids.random(),
            title: fields.title,
            icon: fields.icon ?? null,
            role: fields.role ?? "normal",
            enabled: fields.enabled ?? true,
            checked: fields.checked ?? null,
            children: fields.children ?? [],
            isInfo: fields.isInfo ?? false,
            action: fields.action ?? function() {}
        };
    }

    // An information line: its title as plain text that cannot be picked. The symbol is kept but not shown.
    function info(title, icon) {
        return entry({ title: title, icon: icon ?? null, isInfo: true });
    }

    // The symbol beside an entry's title: a check mark when checked, else its own icon, else none.
    function symbolOf(e) {
        if (e.checked === true) return "checkmark";
        return e.icon ?? "";
    }

    // One item per entry, and a divider before every section but the first (empty sections too).
    // Items: {kind: "divider"} or {kind: "submenu" | "info" | "button", entry, title, symbol, enabled,
    // destructive, children}.
    function layout(sections) {
        const items = [];
        for (let i = 0; i < sections.length; ++i) {
            if (i >= 1) items.push({ kind: "divider" });
            for (const e of sections[i]) items.push(item(e));
        }
        return items;
    }

    function item(e) {
        if (e.children && e.children.length > 0) {
            return { kind: "submenu", entry: e, title: e.title, symbol: symbolOf(e), enabled: e.enabled,
                     destructive: false, children: e.children.map(child => item(child)) };
        }
        if (e.isInfo) {
            return { kind: "info", entry: e, title: e.title, symbol: "", enabled: false, destructive: false, children: [] };
        }
        return { kind: "button", entry: e, title: e.title, symbol: symbolOf(e), enabled: e.enabled,
                 destructive: e.role === "destructive", children: [] };
    }
}
