#pragma once

#include "phone/EditLevel.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace velmora::ui {

// What a tile is and what a tap on it does. QML reads the kinds as `TileKinds.Slider`.
namespace TileKinds {
Q_NAMESPACE
QML_ELEMENT
enum class Kind { Slider, Toggle, Select, Action, Level, Sheet, Picker, Tiles };
Q_ENUM_NS(Kind)
}  // namespace TileKinds
using TileKind = TileKinds::Kind;

// One value slider: its binding, scale and value text.
struct SliderSpec {
    std::function<double()> read;
    std::function<void(double)> write;
    double from = 0;
    double to = 100;
    double defaultValue = 0;
    double step = 1;
    std::function<QString(double)> format;  // none: "%.0f"
    std::vector<QColor> track;              // empty: the plain track

    double value() const { return read ? read() : defaultValue; }
    void set(double v) const {
        if (write) write(v);
    }
    QString text(double v) const;
    // Half a step from the default counts as changed, as the tile's mark does.
    bool modified() const;
};

// The value texts the tiles use, in the C locale.
QString formatted(const char* pattern, double value);
std::function<QString(double)> printfFormat(const char* pattern);

// One choice of a picker strip.
struct PickOption {
    QString id;
    QString label;
    bool isOn = false;
    bool none = false;  // stands for no choice; a picker's reset runs it
    std::optional<QColor> color;
    QString icon;  // a symbol drawn as the option's picture; empty: none
    // The option's illustration: a ready-made picture by key where there is one, else the drawn
    // one in its map form ({kind: "face", …}); an empty map: none.
    QString artKey;
    QVariantMap art;
    std::function<void()> action;
};

// A picker strip with an optional slider that tunes the chosen option.
struct PickerSpec {
    std::vector<PickOption> options;
    QString sliderTitle;
    std::optional<SliderSpec> slider;
};

// What a tile builder may pass beside the payload; a modified flag left out follows the kind.
struct TileFlags {
    std::optional<QColor> tint;
    bool isOn = false;
    std::optional<bool> modified;
};

// One tile of the phone editor. Its title is its identity within a list.
struct EditTile {
    QString title;
    std::optional<QString> label;
    QString icon;  // a symbol name; empty: none
    std::optional<QColor> tint;
    TileKind kind = TileKind::Action;
    bool isOn = false;
    bool modified = false;
    // A face of the current photo (normalised, origin bottom left): the tile's picture is its
    // thumbnail, in place of the dot or symbol.
    std::optional<QRectF> face;

    // The payload of the kind; only the one of `kind` is set.
    SliderSpec slider;
    std::function<bool()> toggleRead;
    std::function<void(bool)> toggleWrite;
    std::function<void()> action;  // Select and Action
    EditLevel target;              // Level
    EditPanel panel = EditPanel::Local;
    PickerSpec picker;
    std::vector<EditTile> tiles;

    using Flags = TileFlags;
    static EditTile makeSlider(QString title, QString icon, SliderSpec spec, Flags flags = {});
    static EditTile makeToggle(QString title, QString icon, std::function<bool()> read, std::function<void(bool)> write,
                               Flags flags = {});
    static EditTile makeSelect(QString title, QString icon, bool on, std::function<void()> action, Flags flags = {});
    static EditTile makeAction(QString title, QString icon, std::function<void()> action, Flags flags = {});
    static EditTile makeLevel(QString title, QString icon, EditLevel target, Flags flags = {});
    static EditTile makeSheet(QString title, QString icon, EditPanel panel, Flags flags = {});
    static EditTile makePicker(QString title, QString icon, PickerSpec picker, Flags flags = {});
    static EditTile makeTiles(QString title, QString icon, std::vector<EditTile> tiles, Flags flags = {});

    EditTile withLabel(QString text) const;
    QString caption() const { return label.value_or(title); }
};

// The tiles of the list with exactly that title, in list order.
std::vector<EditTile> named(const QString& title, const std::vector<EditTile>& tiles);
const EditTile* findTile(const std::vector<EditTile>& tiles, const QString& title);

}  // namespace velmora::ui
