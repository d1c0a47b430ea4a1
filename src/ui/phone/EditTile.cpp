/*
 * Builds the tiles of the phone editor and the value texts their sliders show. Each factory passes
 * its title, icon and flags through one shared helper, then fills the payload that belongs to its
 * kind. The flags and the modified mark are fixed when a tile is built, while a slider's or
 * toggle's value stays behind its read and write functions. A tile therefore has to be built again
 * for its marks to follow a changed value. Lookups go by exact title.
 */
#include "phone/EditTile.h"

#include <cmath>

namespace velmora::ui {

QString formatted(const char* pattern, double value) {
    // asprintf follows the C locale whatever the user's language: "+0.35", never "+0,35".
    return QString::asprintf(pattern, value);
}

// The returned function keeps the pointer, not a copy of the text, so the pattern must outlive it,
// as a string literal does. The pattern must take exactly one double.
std::function<QString(double)> printfFormat(const char* pattern) {
    return [pattern](double value) { return formatted(pattern, value); };
}

// Without a format the value is rounded to a whole number: 12.6 reads "13".
QString SliderSpec::text(double v) const { return format ? format(v) : formatted("%.0f", v); }

// With a step of 1 and a default of 0, 0.5 and -0.5 count as modified and 0.4 does not. Without a
// read function value() returns the default, so the difference is 0.
bool SliderSpec::modified() const { return std::abs(value() - defaultValue) >= step * 0.5; }

namespace {

EditTile base(QString title, QString icon, TileKind kind, const EditTile::Flags& flags) {
    EditTile tile;
    tile.title = std::move(title);
    tile.icon = std::move(icon);
    tile.tint = flags.tint;
    tile.kind = kind;
    tile.isOn = flags.isOn;
    // With no flag given the mark stays off; only makeSlider works it out from the value.
    tile.modified = flags.modified.value_or(false);
    return tile;
}

}  // namespace

EditTile EditTile::makeSlider(QString title, QString icon, SliderSpec spec, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Slider, flags);
    // Must run before the spec is moved into the tile on the next line. value_or evaluates its
    // argument first, so the slider's read function runs here even when the flag is given.
    tile.modified = flags.modified.value_or(spec.modified());
    tile.slider = std::move(spec);
    return tile;
}

EditTile EditTile::makeToggle(QString title, QString icon, std::function<bool()> read, std::function<void(bool)> write,
                              Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Toggle, flags);
    tile.toggleRead = std::move(read);
    tile.toggleWrite = std::move(write);
    return tile;
}

EditTile EditTile::makeSelect(QString title, QString icon, bool on, std::function<void()> action, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Select, flags);
    tile.isOn = on;  // a select shows its own choice, whatever was passed
    tile.action = std::move(action);
    return tile;
}

EditTile EditTile::makeAction(QString title, QString icon, std::function<void()> action, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Action, flags);
    tile.action = std::move(action);
    return tile;
}

EditTile EditTile::makeLevel(QString title, QString icon, EditLevel target, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Level, flags);
    tile.target = std::move(target);
    return tile;
}

EditTile EditTile::makeSheet(QString title, QString icon, EditPanel panel, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Sheet, flags);
    tile.panel = panel;
    return tile;
}

EditTile EditTile::makePicker(QString title, QString icon, PickerSpec picker, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Picker, flags);
    tile.picker = std::move(picker);
    return tile;
}

EditTile EditTile::makeTiles(QString title, QString icon, std::vector<EditTile> tiles, Flags flags) {
    EditTile tile = base(std::move(title), std::move(icon), TileKind::Tiles, flags);
    tile.tiles = std::move(tiles);
    return tile;
}

EditTile EditTile::withLabel(QString text) const {
    EditTile copy = *this;
    copy.label = std::move(text);
    return copy;
}

std::vector<EditTile> named(const QString& title, const std::vector<EditTile>& tiles) {
    std::vector<EditTile> found;
    for (const EditTile& tile : tiles)
        if (tile.title == title) found.push_back(tile);
    return found;
}

// Points at the first match inside the caller's list, or is null when no title matches. The
// pointer is good only while that list lives and its elements stay in place.
const EditTile* findTile(const std::vector<EditTile>& tiles, const QString& title) {
    for (const EditTile& tile : tiles)
        if (tile.title == title) return &tile;
    return nullptr;
}

}  // namespace velmora::ui
