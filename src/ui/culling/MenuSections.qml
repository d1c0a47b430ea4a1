pragma Singleton
import QtQuick
import Velmora.Kit

// Turns the sections a culling state builds in C++ into MenuActions entries; choosing an entry
// hands its action number back to `run`.
QtObject {
    function entries(sections, run) {
        return sections.map(section => section.map(e => entry(e, run)));
    }
    function entry(e, run) {
        return MenuActions.entry({
            title: e.title, icon: e.icon, role: e.role, enabled: e.enabled, checked: e.checked,
            children: e.children.map(child => entry(child, run)),
            action: function() { run(e.action) }
        });
    }
}
