/*
 * Flattens a tree of menu entries into numbered actions, while the nested lists for QML keep the
 * tree's shape. The number in each built entry is its action's index in `m_actions`, which is what
 * `run` looks up.
 */
#include "culling/CullingMenu.h"

#include <QVariantMap>

namespace velmora::ui {

QVariantList BuiltMenu::build(const MenuSections& sections) {
    // Numbering starts again from 0. The actions are copied in, so the sections may be
    // temporaries.
    m_actions.clear();
    QVariantList built;
    for (const auto& section : sections) {
        QVariantList entries;
        for (const MenuItem& item : section) entries.append(entry(item));
        built.append(QVariant(entries));
    }
    return built;
}

QVariantMap BuiltMenu::entry(const MenuItem& item) {
    QVariantList children;
    for (const MenuItem& child : item.children) children.append(entry(child));
    // Read only after the children have added their actions, so a submenu's entries are numbered
    // before it: in a fresh menu, two children get 0 and 1 and their parent 2.
    const int action = int(m_actions.size());
    // An empty action takes its place too, to keep numbers and indexes in step; `run` passes over
    // it.
    m_actions.push_back(item.action);
    return {{QStringLiteral("title"), QString::fromStdString(item.title)},
            {QStringLiteral("icon"), item.icon.isEmpty() ? QVariant() : QVariant(item.icon)},
            {QStringLiteral("role"), item.destructive ? QStringLiteral("destructive") : QStringLiteral("normal")},
            {QStringLiteral("enabled"), item.enabled},
            {QStringLiteral("checked"), item.checked ? QVariant(*item.checked) : QVariant()},
            {QStringLiteral("children"), children},
            {QStringLiteral("action"), action}};
}

void BuiltMenu::run(int action) const {
    if (action < 0 || action >= int(m_actions.size()) || !m_actions[std::size_t(action)]) return;
    // A copy: the action may rebuild the menu.
    const auto run = m_actions[std::size_t(action)];
    run();
}

namespace {

// Depth first, so the first match wins when titles repeat. The pointer leads into the caller's
// items and lasts only as long as they do.
const MenuItem* findIn(const std::vector<MenuItem>& items, const std::string& title) {
    for (const MenuItem& item : items) {
        if (item.title == title) return &item;
        if (const MenuItem* found = findIn(item.children, title)) return found;
    }
    return nullptr;
}

}  // namespace

const MenuItem* findMenuItem(const MenuSections& sections, const std::string& title) {
    for (const auto& section : sections)
        if (const MenuItem* found = findIn(section, title)) return found;
    return nullptr;
}

}  // namespace velmora::ui
