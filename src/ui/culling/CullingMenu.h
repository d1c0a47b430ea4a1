#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// One entry of a menu the culling views build in C++: what the kit's MenuActions shows, with the
// action kept here. Titles are already localised.
struct MenuItem {
    std::string title;
    QString icon;
    bool destructive = false;
    bool enabled = true;
    std::optional<bool> checked;     // a choice; none for a plain command
    std::vector<MenuItem> children;  // a submenu when not empty
    std::function<void()> action;
};
using MenuSections = std::vector<std::vector<MenuItem>>;

// A built menu: its sections for QML, where each entry names its action by a number, and the
// actions, run by that number. Each build replaces the last, so a number always means the entry
// of the menu on screen.
class BuiltMenu {
public:
    QVariantList build(const MenuSections& sections);
    // Runs the action of the entry numbered `action` in the last build; nothing for another number.
    void run(int action) const;

private:
    QVariantMap entry(const MenuItem& item);
    std::vector<std::function<void()>> m_actions;
};

// The entry titled `title` among the sections and their submenus; none when absent (tests).
const MenuItem* findMenuItem(const MenuSections& sections, const std::string& title);

}  // namespace velmora::ui
