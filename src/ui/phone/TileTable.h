#pragma once

#include "edit/EditSettings.h"
#include "phone/EditTile.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace velmora::ui {

// What the tile table reads and calls: the current photo's settings and one way to change them,
// and the few screen actions a tile runs. The edit screen's state implements it.
class TileHost {
public:
    virtual ~TileHost() = default;
    // The current photo's document; none without a current photo.
    virtual const EditSettings* settings() const = 0;
    // One change of the current photo's document, stored with undo; dropped without a photo.
    virtual void change(const std::function<void(EditSettings&)>& edit) = 0;
    // "basic" leaves the modules' advanced tiles out.
    virtual QString uiLevel() const = 0;
    virtual void openCurves() = 0;
    virtual void openSyncSheet() = 0;
};

// The table of tiles per module and per group. Built anew on every redraw from the settings of
// that moment; the bindings inside read and write the photo current when they run.
class TileTable {
public:
    explicit TileTable(TileHost& host) : m_host(host) {}

    // The top tiles of a module (its category level).
    std::vector<EditTile> module(EditModule module) const;
    // The tiles of one titled group of a module; empty for a title the module lacks.
    std::vector<EditTile> group(EditModule module, const QString& title) const;
    // The category list: the edit modules, or with `beauty` the beauty tools.
    std::vector<EditTile> categories(bool beauty) const;
    // The tile that stands for one category in the list.
    EditTile categoryTile(const EditCategory& category) const;

    // A slider over one number of the document, shown as stored.
    SliderSpec basic(std::string_view path, double from, double to, double defaultValue, double step,
                     std::function<QString(double)> format = {}) const;
    // A 0…100 slider over a stored fraction.
    SliderSpec strengthSpec(std::string_view path, double defaultValue) const;

private:
    EditTile groupTile(EditModule module, const QString& title, const QString& icon,
                       std::optional<bool> modified = std::nullopt) const;
    // Whether resetting those fields of the current document would change it.
    bool differsAfter(const std::function<void(EditSettings&)>& reset) const;
    std::vector<EditTile> colourModule() const;

    TileHost& m_host;
};

}  // namespace velmora::ui
