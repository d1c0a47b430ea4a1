#pragma once

#include "edit/EditSettings.h"
#include "edit/LocalAdjustment.h"
#include "edit/MaskComponent.h"
#include "phone/EditTile.h"
#include "util/Uuid.h"

#include <QSizeF>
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
    // The screen's HSL mode (0 hue, 1 saturation, 2 luminance) and grading range (0…3, 4 the blend).
    virtual int hslMode() const = 0;
    virtual void setHslMode(int mode) = 0;
    virtual int gradeRange() const = 0;
    virtual void setGradeRange(int range) = 0;
    // The current photo's pixel size; empty without one.
    virtual QSizeF photoSize() const = 0;
    // The selected local adjustment, the mask overlay and new masks.
    virtual std::optional<Uuid> selectedLocalId() const = 0;
    virtual bool showMask() const = 0;
    virtual void setShowMask(bool on) = 0;
    virtual bool maskKindAvailable(MaskComponent::Kind kind) const = 0;
    virtual void addMask(MaskComponent::Kind kind) = 0;
    // One change of the selected local adjustment, with undo; dropped without one.
    virtual void updateMask(const std::function<void(LocalAdjustment&)>& edit) = 0;
    virtual void chooseBackgroundImage() = 0;
    virtual void autoLevel() = 0;
    // The heal brush, kept by the library rather than by the photo.
    virtual double healSize() const = 0;
    virtual void setHealSize(double size) = 0;
    virtual double healFeather() const = 0;
    virtual void setHealFeather(double feather) = 0;
    virtual bool healOverlay() const = 0;
    virtual void setHealOverlay(bool on) = 0;
    virtual void clearHealSelection() = 0;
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
    // The grading panel of the chosen range: its compact sliders, and the wheel's hue and
    // saturation (none for the blend).
    std::vector<std::pair<QString, SliderSpec>> gradingSliders() const;
    std::optional<std::pair<double, double>> gradingWheel() const;
    void setGradingWheel(double hue, double saturation) const;

    // The flash, sun and cast-shadow pickers of the effects group.
    std::vector<EditTile> lightEffectTiles() const;

    // The effects group whose sliders show together.
    static const QString& grainGroup();
    // A −100…100 slider over a stored ±1 fraction.
    SliderSpec centredSpec(std::string_view path) const;
    // A picker tile; modified while a real option (not the none one) is chosen.
    static EditTile picker(QString title, QString icon, std::vector<PickOption> options,
                           std::optional<std::pair<QString, SliderSpec>> slider = std::nullopt);

private:
    EditTile groupTile(EditModule module, const QString& title, const QString& icon,
                       std::optional<bool> modified = std::nullopt) const;
    // Whether resetting those fields of the current document would change it.
    bool differsAfter(const std::function<void(EditSettings&)>& reset) const;
    std::vector<EditTile> colourModule() const;
    std::vector<EditTile> colourGroup(const QString& title) const;
    std::vector<EditTile> hslTiles() const;
    std::vector<EditTile> profileTiles() const;
    std::vector<EditTile> gradingTiles() const;
    SliderSpec extrasSpec(double BasicExtras::*field, double from, double to, double defaultValue) const;
    std::vector<EditTile> backgroundModule() const;
    std::vector<EditTile> cropModule() const;
    std::vector<EditTile> cropGroup(const QString& title) const;
    std::vector<EditTile> effectsGroup(const QString& title) const;
    std::vector<EditTile> portraitGroup(const QString& title) const;
    std::vector<EditTile> bodyGroup(const QString& title) const;
    std::vector<EditTile> healGroup(const QString& title) const;
    std::vector<EditTile> swatchTiles() const;
    // A 0…100 slider over a two-sided feature; a move makes the right side follow again.
    EditTile twoSided(const QString& title, const QString& icon, double BeautySettings::*main,
                      std::optional<double> BeautyExtras::*right) const;
    std::vector<EditTile> localModule() const;
    std::vector<EditTile> localGroup(const QString& title) const;
    // A slider over one field of the selected local adjustment.
    SliderSpec maskSpec(double LocalAdjustment::*field, double from, double to, double step,
                        std::function<QString(double)> format = {}) const;
    // One eight-band list of the document (HSL shifts, grey mix).
    struct BandList {
        const std::vector<double>& (*read)(const EditSettings&);
        std::vector<double>& (*write)(EditSettings&);
    };
    // A −100…100 slider over one element of a band list; a short list reads its default and
    // grows to eight on its first write.
    SliderSpec bandSpec(BandList list, std::size_t band, double defaultValue) const;

    TileHost& m_host;
};

}  // namespace velmora::ui
