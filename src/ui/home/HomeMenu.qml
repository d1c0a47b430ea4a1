pragma Singleton
import QtQuick
import Velmora.Kit

// Turns the menu sections the home screen's C++ state builds into MenuActions entries.
QtObject {
    // `run` gets the entry as the state gave it (command, id, ids).
    function entries(sections, run) {
        return sections.map(section => section.map(e => MenuActions.entry({
            title: e.title, icon: e.icon, role: e.role, enabled: e.enabled,
            action: function() { run(e) }
        })));
    }
}
