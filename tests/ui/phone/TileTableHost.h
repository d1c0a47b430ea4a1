/*
 * Implements TileHost in memory, so that a TileTable can be tested without a screen, and adds
 * helpers that look tiles up by title. The members are public: a test sets the state, lets a
 * tile's binding or action run, and reads back what changed. Edits to the photo are applied to it,
 * while masks to add, body areas and the group and profile choices for a face are just recorded or
 * counted. Resetting photo gives the state with no photo open.
 */
#pragma once

#include "phone/TileTable.h"

#include <QStringList>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace velmora::ui::tiletest {

// The screen as the table sees it: one photo's document, the modes and the mask selection.
class TableHost : public TileHost {
public:
    // Starts with default settings. Resetting it also hides the analysis, the as-shot pair and the
    // photo size, whatever the fields behind them hold.
    std::optional<EditSettings> photo = EditSettings{};
    QString level;
    int hsl = 0;
    int grade = 0;
    QSizeF size{6000, 4000};
    std::optional<Uuid> selected;
    bool mask = true;
    std::set<MaskComponent::Kind> unavailable;
    std::vector<MaskComponent::Kind> added;
    int changes = 0;

    // Points into the optional above, so the pointer must not be kept across a reset of photo.
    const EditSettings* settings() const override { return photo ? &*photo : nullptr; }
    // Without a photo the edit is not run and not counted, so changes equals the number of edits
    // applied.
    void change(const std::function<void(EditSettings&)>& edit) override {
        if (!photo) return;
        edit(*photo);
        ++changes;
    }
    // Two photos selected: the current one and another, each written with its own step.
    std::optional<EditSettings> other;
    int targetChanges = 0;
    // The edit runs once per photo present and is counted each time: 2 with both, 1 with the
    // current one alone. These writes do not show up in changes.
    void changeTargets(const std::function<void(EditSettings&)>& edit) override {
        if (photo) edit(*photo), ++targetChanges;
        if (other) edit(*other), ++targetChanges;
    }
    std::optional<PhotoAnalysis::AsShot> asShot;
    std::optional<PhotoAnalysis::AsShot> rawAsShot() const override { return photo ? asShot : std::nullopt; }
    bool ai = false;
    bool aiRetouchOffered() const override { return ai; }
    QString uiLevel() const override { return level; }
    void openCurves() override {}
    void openSyncSheet() override {}
    int hslMode() const override { return hsl; }
    void setHslMode(int mode) override { hsl = mode; }
    int gradeRange() const override { return grade; }
    void setGradeRange(int range) override { grade = range; }
    QSizeF photoSize() const override { return photo ? size : QSizeF(); }
    std::optional<Uuid> selectedLocalId() const override { return selected; }
    bool showMask() const override { return mask; }
    void setShowMask(bool on) override { mask = on; }
    // Kinds are available unless a test lists them, so the default host offers all of them.
    bool maskKindAvailable(MaskComponent::Kind kind) const override { return !unavailable.contains(kind); }
    void addMask(MaskComponent::Kind kind) override { added.push_back(kind); }
    // Goes through change, so one change is counted even when no mask has the selected id and the
    // edit never runs.
    void updateMask(const std::function<void(LocalAdjustment&)>& edit) override {
        change([&](EditSettings& s) {
            for (LocalAdjustment& a : s.local)
                if (selected && a.id == *selected) edit(a);
        });
    }
    void chooseBackgroundImage() override {}
    void autoLevel() override {}
    double heal = 0.02, feather = 0.5;
    bool overlay = false, healCleared = false;
    double healSize() const override { return heal; }
    void setHealSize(double size) override { heal = size; }
    double healFeather() const override { return feather; }
    void setHealFeather(double f) override { feather = f; }
    bool healOverlay() const override { return overlay; }
    void setHealOverlay(bool on) override { overlay = on; }
    void clearHealSelection() override { healCleared = true; }

    RetouchTool tool = RetouchTool::Heal;
    LiquifyStroke::Mode liquify = LiquifyStroke::Mode::Push;
    // Indexed by the numeric value of LiquifyBrush, so that enum's values have to stay within 0 to
    // 2.
    double brushes[3] = {0.08, 0.5, 0.5};
    std::optional<Uuid> zoomArea, slimArea;
    int areasAdded = 0, areasDeleted = 0;
    HeightStretch band{.top = 0.3, .bottom = 0.9, .amount = 0.2};
    std::optional<QString> openedSlider;
    RetouchTool retouchTool() const override { return tool; }
    void chooseRetouchTool(RetouchTool t) override { tool = t; }
    LiquifyStroke::Mode liquifyMode() const override { return liquify; }
    // Choosing a mode also makes Liquify the current tool, while chooseRetouchTool leaves the mode
    // as it was.
    void chooseLiquifyMode(LiquifyStroke::Mode mode) override {
        tool = RetouchTool::Liquify;
        liquify = mode;
    }
    double liquifyBrush(LiquifyBrush brush) const override { return brushes[int(brush)]; }
    void setLiquifyBrush(LiquifyBrush brush, double value) override { brushes[int(brush)] = value; }
    std::optional<Uuid> selectedArea(bool zoom) const override { return zoom ? zoomArea : slimArea; }
    void clearAreaSelection(bool zoom) override { (zoom ? zoomArea : slimArea).reset(); }
    void addBodyArea() override { ++areasAdded; }
    // Ignores which kind of area is meant and just counts; the selection and the photo stay as
    // they are.
    void deleteSelectedArea(bool) override { ++areasDeleted; }
    HeightStretch heightBand() const override { return band; }

    // Null stands for a photo that has not been analysed. Copies of a host share the same
    // analysis.
    std::shared_ptr<PhotoAnalysis> faces;
    // Calls about a face are recorded and not written to the photo. A test that needs a tagged
    // face or one with its own profile has to put it into photo->beauty itself.
    std::vector<std::pair<PersonGroup, int>> groupsSet;
    std::vector<int> groupsCleared;
    std::vector<std::pair<std::optional<GroupProfile>, int>> profilesSet;
    const PhotoAnalysis* analysis() const override { return photo ? faces.get() : nullptr; }
    void setPersonGroup(PersonGroup group, int face) override { groupsSet.emplace_back(group, face); }
    void clearPersonGroup(int face) override { groupsCleared.push_back(face); }
    void setPersonProfile(std::optional<GroupProfile> profile, int face) override {
        profilesSet.emplace_back(profile, face);
    }
};

// Collects the titles, which serve as ids and do not change with the language, not the captions
// shown on screen.
inline QStringList tableTitles(const std::vector<EditTile>& tiles) {
    QStringList out;
    for (const EditTile& tile : tiles) out << tile.title;
    return out;
}

inline QStringList onTitles(const std::vector<EditTile>& tiles) {
    QStringList out;
    for (const EditTile& tile : tiles)
        if (tile.isOn) out << tile.title;
    return out;
}

// Returns a reference into the given vector. With a temporary vector it is good only until the end
// of the full expression, so callers copy the tile or keep the vector. A missing title throws,
// which fails the test with the title named instead of dereferencing null.
inline const EditTile& tableTile(const std::vector<EditTile>& tiles, const char* title) {
    const EditTile* found = findTile(tiles, QString::fromUtf8(title));
    if (!found) throw std::runtime_error(std::string("no tile ") + title);
    return *found;
}

}  // namespace velmora::ui::tiletest
