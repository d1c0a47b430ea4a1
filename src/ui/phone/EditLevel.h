#pragma once

#include "library/EditModule.h"

#include <QString>

#include <optional>

namespace velmora::ui {

// What a top-level tile of the phone editor opens: the looks browser, or one edit module.
struct EditCategory {
    std::optional<EditModule> module;  // none: the presets and looks

    static EditCategory presets() { return {}; }
    static EditCategory of(EditModule module) { return {module}; }
    bool isPresets() const { return !module; }
    bool is(EditModule m) const { return module == m; }
    friend bool operator==(const EditCategory&, const EditCategory&) = default;
};

// Where the phone editor stands: the category list, one category, a titled group of it, or one
// tile picked inside a group.
struct EditLevel {
    enum class Kind { Categories, Category, Group, Pick };
    Kind kind = Kind::Categories;
    EditCategory category;
    QString group;  // Group and Pick
    QString tile;   // Pick

    static EditLevel categories() { return {}; }
    static EditLevel categoryOf(EditCategory category) { return {Kind::Category, category, {}, {}}; }
    static EditLevel groupOf(EditCategory category, QString group) {
        return {Kind::Group, category, std::move(group), {}};
    }
    static EditLevel pickOf(EditCategory category, QString group, QString tile) {
        return {Kind::Pick, category, std::move(group), std::move(tile)};
    }
    bool isCategories() const { return kind == Kind::Categories; }
    // The module of every level below the category list; none there and for the presets.
    std::optional<EditModule> module() const { return kind == Kind::Categories ? std::nullopt : category.module; }
    bool isGroupOf(EditModule m, const QString& title) const {
        return kind == Kind::Group && category.is(m) && group == title;
    }
    friend bool operator==(const EditLevel& a, const EditLevel& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
        case Kind::Categories: return true;
        case Kind::Category: return a.category == b.category;
        case Kind::Group: return a.category == b.category && a.group == b.group;
        case Kind::Pick: return a.category == b.category && a.group == b.group && a.tile == b.tile;
        }
        return false;
    }
};

// The sheets a tile opens, named by their stored raw texts.
enum class EditPanel { Local, Background, Retouch, PointColor, Lens, Calibration };

QString rawValue(EditPanel panel);
// None for a text that names no sheet (the names are case-sensitive).
std::optional<EditPanel> editPanel(const QString& raw);

}  // namespace velmora::ui
