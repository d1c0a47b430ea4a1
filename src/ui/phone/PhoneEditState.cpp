/*
 * Drives the phone's photo editor: m_level says which tools are open, m_feature which tile is
 * focused, and refresh rebuilds the strip, chip, picker and slider rows from the two. Taps and
 * resets arrive by row number, find their tile and run it; a move to another level goes through
 * go, which follows the plan made by planGo and ends in refresh. Changes to the photo are handed
 * to Editing, tool modes to EditToolState. The parts come in through setters, and until complete()
 * holds, the methods that need them do nothing or answer with a default.
 */
#include "phone/PhoneEditState.h"

#include "account/OnboardingSettings.h"
#include "analysis/AIRetouch.h"
#include "io/PhotoFileKinds.h"
#include "library/EditModuleRules.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SectionReset.h"
#include "library/SelectionState.h"
#include "service/Usage.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

namespace {

// True while a tool of its own kind is open over the photo; appear, and go when its plan asks for
// it, then put the edit tab back to Color.
bool toolsEditing(const EditToolState& tools) {
    return tools.cropEditing() || tools.retouchEditing() || tools.maskEditing();
}

}  // namespace

PhoneEditState::PhoneEditState(QObject* parent) : SelectedPhotoView(parent) {}

PhoneEditState::~PhoneEditState() = default;

// The common end of the setters whose part the rows depend on: parts come one at a time, so the
// rows are rebuilt after each one and not only after the last.
void PhoneEditState::given() {
    Q_EMIT partsChanged();
    refresh();
}

void PhoneEditState::currentPhotoChanged() { refresh(); }

void PhoneEditState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    given();
}

void PhoneEditState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    const auto refreshed = [this] { refresh(); };
    // The mask module's tiles follow the selected mask and its overlay switch; the heal brush's
    // tiles the brush; the body's manual tiles the tool and the liquify brush.
    m_editTools.follow(
        {&EditToolState::selectedLocalIDChanged, &EditToolState::showMaskChanged, &EditToolState::brushSizesChanged,
         &EditToolState::healOverlayChanged, &EditToolState::retouchToolChanged, &EditToolState::liquifyChanged},
        this, refreshed);
    // The chosen person has a handler of its own because it can move the level, where the signals
    // above only need the rows rebuilt.
    m_editTools.follow({&EditToolState::beautyPersonChanged}, this, &PhoneEditState::followBeautyPerson);
    given();
}

void PhoneEditState::setEditOperations(EditOperations* editOperations) {
    if (!m_editOperations.hold(editOperations)) return;
    // The heal feather and the body's selected area.
    m_editOperations.follow({&EditOperations::healFeatherChanged, &EditOperations::retouchSelectionChanged}, this,
                            [this] { refresh(); });
    given();
}

void PhoneEditState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, &PhoneEditState::namingChanged);
    given();
}

void PhoneEditState::setWindowRequests(MainWindowRequests* requests) {
    if (requests == m_windowRequests) return;
    m_windowRequests = requests;
    Q_EMIT partsChanged();
}

// The gate in front of the parts: the methods below ask it, directly or through shownPhoto, before
// they use one, so no held pointer is followed while another is still to come.
bool PhoneEditState::complete() const {
    return m_selection && m_editing && m_editTools && m_editOperations && m_presetUse && m_windowRequests;
}

// A photo returned here also proves that every part is set, which is why change and cancelTool use
// m_editing without asking complete() again.
PhotoRef PhoneEditState::shownPhoto() const { return complete() ? current() : PhotoRef{}; }

// Points into the photo's own settings, not at a copy; read it at once and don't keep it across a
// change of photo.
const EditSettings* PhoneEditState::settings() const {
    const PhotoRef photo = shownPhoto();
    return photo ? &photo->settings() : nullptr;
}

// The edit works on a copy and Editing gets the whole result, so the photo's settings are not
// altered behind its back. The photo is taken once, so what is read and what is written belong to
// the same one.
void PhoneEditState::change(const std::function<void(EditSettings&)>& edit) {
    const PhotoRef photo = shownPhoto();
    if (!photo) return;
    EditSettings changed = photo->settings();
    edit(changed);
    m_editing->setSettings(changed, photo);
}

// The edit runs once for each target on that photo's own settings: a value it doesn't touch stays
// different from photo to photo. It must therefore be fit to run several times.
void PhoneEditState::changeTargets(const std::function<void(EditSettings&)>& edit) {
    if (!complete()) return;
    for (const PhotoRef& photo : m_selection->targets()) {
        EditSettings changed = photo->settings();
        edit(changed);
        m_editing->setSettings(changed, photo);
    }
}

bool PhoneEditState::aiRetouchOffered() const { return AIRetouch::shared().isOffered(); }

QString PhoneEditState::uiLevel() const { return QString::fromStdString(OnboardingSettings::shared().uiLevel()); }

// The focus is dropped before the rebuild, so refresh finds no focused picker or slider to show
// beside the curve.
void PhoneEditState::openCurves() {
    setFeature(std::nullopt);
    setCurveMode(true);
    refresh();
}

void PhoneEditState::openSyncSheet() {
    if (complete()) m_windowRequests->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

void PhoneEditState::setHslMode(int mode) {
    // A number outside the range lands on the nearer end: 5 is kept as 2, and -1 as 0. The grading
    // range below does the same with 0 to 4.
    m_hslMode = std::clamp(mode, 0, 2);
    refresh();
}

void PhoneEditState::setGradeRange(int range) {
    m_gradeRange = std::clamp(range, 0, 4);
    refresh();
}

std::optional<PhotoAnalysis::AsShot> PhoneEditState::rawAsShot() const {
    const PhotoRef photo = shownPhoto();
    // All three are needed: a file that isn't RAW has no answer even when it has been analysed,
    // and a RAW file has none until its analysis is there.
    if (!photo || !isRAW(photo->url) || !photo->analysis) return std::nullopt;
    return photo->analysis->rawAsShot;
}

QSizeF PhoneEditState::photoSize() const {
    const PhotoRef photo = shownPhoto();
    // Without a photo this is Qt's default size, which is invalid (-1 by -1) and so can be told
    // from an empty one.
    return photo ? QSizeF(photo->fullSize.width, photo->fullSize.height) : QSizeF();
}

std::optional<Uuid> PhoneEditState::selectedLocalId() const {
    return complete() ? m_editTools->selectedLocalID() : std::nullopt;
}

bool PhoneEditState::showMask() const { return complete() && m_editTools->showMask(); }

void PhoneEditState::setShowMask(bool on) {
    if (complete()) m_editTools->setShowMask(on);
}

bool PhoneEditState::maskKindAvailable(MaskComponent::Kind kind) const {
    return complete() && m_editOperations->maskKindAvailable(kind);
}

void PhoneEditState::addMask(MaskComponent::Kind kind) {
    if (complete()) m_editOperations->addMask(kind);
}

void PhoneEditState::updateMask(const std::function<void(LocalAdjustment&)>& edit) {
    if (complete()) m_editOperations->updateMask(edit);
}

void PhoneEditState::chooseBackgroundImage() {
    if (complete()) m_editOperations->chooseBackgroundImage();
}

void PhoneEditState::autoLevel() {
    // The callback is required but its value is not used here.
    if (complete()) m_editOperations->autoLevel([](std::optional<double>) {});
}

double PhoneEditState::healSize() const { return complete() ? m_editTools->healSize() : 0.02; }

void PhoneEditState::setHealSize(double size) {
    if (complete()) m_editTools->setHealSize(size);
}

double PhoneEditState::healFeather() const { return complete() ? m_editOperations->healFeather() : 0.5; }

void PhoneEditState::setHealFeather(double feather) {
    if (complete()) m_editOperations->setHealFeather(feather);
}

bool PhoneEditState::healOverlay() const { return complete() && m_editTools->healOverlay(); }

void PhoneEditState::setHealOverlay(bool on) {
    if (complete()) m_editTools->setHealOverlay(on);
}

void PhoneEditState::clearHealSelection() {
    if (complete()) m_editOperations->setHealSelectedID(std::nullopt);
}

TileHost::RetouchTool PhoneEditState::retouchTool() const {
    return complete() ? m_editTools->retouchTool() : RetouchTool::Heal;
}

// Slim, Height and Zoom focus a slider along with the tool, so its control shows without another
// tap; other tools clear the focus. The texts must equal the tiles' titles, since refresh looks up
// the focused tile by title: with a differing text no slider would be found.
void PhoneEditState::chooseRetouchTool(RetouchTool tool) {
    if (!complete()) return;
    m_editTools->setRetouchTool(tool);
    setFeature(tool == RetouchTool::Slim     ? std::optional(QStringLiteral("Mức thon"))
               : tool == RetouchTool::Height ? std::optional(QStringLiteral("Kéo giãn"))
               : tool == RetouchTool::Zoom   ? std::optional(QStringLiteral("Mức"))
                                             : std::nullopt);
    refresh();
}

LiquifyStroke::Mode PhoneEditState::liquifyMode() const {
    return complete() ? m_editTools->liquifyMode() : LiquifyStroke::Mode::Push;
}

// Choosing a mode also switches to the liquify tool, so the mode takes effect whichever tool was
// in use before.
void PhoneEditState::chooseLiquifyMode(LiquifyStroke::Mode mode) {
    if (!complete()) return;
    m_editTools->setRetouchTool(RetouchTool::Liquify);
    m_editTools->setLiquifyMode(mode);
    setFeature(std::nullopt);
    refresh();
}

// The numbers are the answers while a part is missing. Each brush value returns from its own case,
// so the last line is reached only by a value outside the enum.
double PhoneEditState::liquifyBrush(LiquifyBrush brush) const {
    const EditToolState* tools = complete() ? m_editTools.get() : nullptr;
    switch (brush) {
    case LiquifyBrush::Size: return tools ? tools->liquifySize() : 0.08;
    case LiquifyBrush::Pressure: return tools ? tools->liquifyPressure() : 0.5;
    case LiquifyBrush::Density: return tools ? tools->liquifyDensity() : 0.5;
    }
    return 0;
}

void PhoneEditState::setLiquifyBrush(LiquifyBrush brush, double value) {
    if (!complete()) return;
    EditToolState& tools = *m_editTools;
    switch (brush) {
    case LiquifyBrush::Size: tools.setLiquifySize(value); break;
    case LiquifyBrush::Pressure: tools.setLiquifyPressure(value); break;
    case LiquifyBrush::Density: tools.setLiquifyDensity(value); break;
    }
}

std::optional<Uuid> PhoneEditState::selectedArea(bool zoom) const {
    if (!complete()) return std::nullopt;
    const EditOperations& operations = *m_editOperations;
    return zoom ? operations.zoomSelectedID() : operations.slimSelectedID();
}

void PhoneEditState::clearAreaSelection(bool zoom) {
    if (!complete()) return;
    if (zoom) m_editOperations->setZoomSelectedID(std::nullopt);
    else m_editOperations->setSlimSelectedID(std::nullopt);
}

void PhoneEditState::addBodyArea() {
    if (complete()) m_editOperations->addBodyArea();
}

void PhoneEditState::deleteSelectedArea(bool zoom) {
    if (!complete()) return;
    if (zoom) m_editOperations->deleteSelectedZoom();
    else m_editOperations->deleteSelectedSlim();
}

HeightStretch PhoneEditState::heightBand() const {
    return complete() ? m_editOperations->heightBand() : HeightStretch{};
}

const PhotoAnalysis* PhoneEditState::analysis() const {
    const PhotoRef photo = shownPhoto();
    return photo ? photo->analysis.get() : nullptr;
}

void PhoneEditState::setPersonGroup(PersonGroup group, int face) {
    if (complete()) m_editing->setGroup(group, face);
}

void PhoneEditState::clearPersonGroup(int face) {
    if (complete()) m_editing->clearGroup(face);
}

void PhoneEditState::setPersonProfile(std::optional<GroupProfile> profile, int face) {
    if (complete()) m_editing->setPersonProfile(profile, face);
}

// Brings the level in line with a person chosen elsewhere. With person 1 chosen and person 0 open,
// it opens person 1; with nobody chosen, it steps back from the open person. Equal values end it
// at once, which also stops the echo when go itself sets the person.
void PhoneEditState::followBeautyPerson() {
    if (!complete()) return;
    const std::optional<int> chosen = m_editTools->beautyPerson();
    const std::optional<int> shown = personIndex(m_level, analysis());
    if (chosen == shown) return;
    if (!chosen) {
        go(parentOf(m_level, inPlace()), false);
        return;
    }
    // Set before the move, so that the signals and the rebuild at the end of go already show the
    // beauty mode.
    m_beautyMode = true;
    go(EditLevel::pickOf(EditCategory::of(EditModule::Portrait), kPeopleGroup, personTitle(*chosen)), true);
}

// In place means that the group's tiles open as chips while the module's strip stays. The rule on
// the category and group is asked first, so the group's tiles are built only when the answer still
// depends on them.
bool PhoneEditState::inPlace() const {
    if (m_level.kind != EditLevel::Kind::Group || !mayOpenInPlace(m_level.category, m_level.group)) return false;
    return opensInPlace(tilesAt(m_level));
}

bool PhoneEditState::looksShown() const {
    return m_level.kind == EditLevel::Kind::Category &&
           (m_level.category.isPresets() || m_level.category.is(EditModule::Lut));
}

QString PhoneEditState::stripKey() const {
    // A group open in place is named by its category, because the strip still shows that
    // category's tiles: opening or closing such a group leaves the key unchanged.
    EditLevel shown = inPlace() ? EditLevel::categoryOf(m_level.category) : m_level;
    const QString module =
        shown.category.module ? QString::fromLatin1(rawValue(*shown.category.module).data()) : QString();
    // The three texts go in with a single arg call, which fills their places together; a title
    // holding a percent sign and a digit is then not mistaken for a place.
    return QStringLiteral("%1|%2|%3|%4").arg(int(shown.kind)).arg(module, shown.group, shown.tile);
}

QString PhoneEditState::bodyGroup() const {
    return m_level.kind == EditLevel::Kind::Group && m_level.category.is(EditModule::Body) ? m_level.group : QString();
}

// An equal value ends here without a signal, as in the setters below, so a view that writes back
// what it has just read starts no loop.
void PhoneEditState::setCurveMode(bool on) {
    if (m_curveMode == on) return;
    m_curveMode = on;
    Q_EMIT curveModeChanged();
}

void PhoneEditState::setShowStrip(bool on) {
    if (m_showStrip == on) return;
    m_showStrip = on;
    Q_EMIT showStripChanged();
}

void PhoneEditState::setPanel(const QString& raw) {
    // When editPanel gives nothing for the name, that becomes the new value and closes the open
    // panel.
    const std::optional<EditPanel> panel = editPanel(raw);
    if (panel == m_panel) return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

// m_namingId holds the whole state of the naming dialog: empty when closed, "save" for a new
// preset, and "rename-" followed by the preset's id for an existing one. The title and the button
// text are derived from it.
QString PhoneEditState::namingTitle() const {
    if (m_namingId.isEmpty()) return {};
    return m_namingId == QLatin1String("save") ? QCoreApplication::translate("PhoneEdit", "Lưu preset")
                                               : QCoreApplication::translate("PhoneEdit", "Đổi tên preset");
}

QString PhoneEditState::namingButton() const {
    if (m_namingId.isEmpty()) return {};
    return m_namingId == QLatin1String("save") ? QCoreApplication::translate("PhoneEdit", "Lưu")
                                               : QCoreApplication::translate("PhoneEdit", "Đổi tên");
}

std::vector<EditTile> PhoneEditState::tilesAt(const EditLevel& level) const {
    if (level.isCategories()) return m_table.categories(m_beautyMode);
    // Must come before the next line: presets are a category without a module, and reading one
    // there would be undefined.
    if (level.category.isPresets()) return {};
    const EditModule module = *level.category.module;
    switch (level.kind) {
    case EditLevel::Kind::Category: return m_table.module(module);
    case EditLevel::Kind::Group: return m_table.group(module, level.group);
    case EditLevel::Kind::Pick: {
        const std::vector<EditTile> tiles = m_table.group(module, level.group);
        const EditTile* tile = findTile(tiles, level.tile);
        // The found tile lies in the local list above, so its inner tiles are returned as a copy.
        // A tile that is gone or of another kind gives an empty level.
        return tile && tile->kind == TileKind::Tiles ? tile->tiles : std::vector<EditTile>{};
    }
    case EditLevel::Kind::Categories: break;
    }
    return {};
}

// Compares with the snapshot taken when the tool was opened. A value moved and then set back
// counts as unchanged, and so does a different photo, as the snapshot says nothing about it.
bool PhoneEditState::toolChanged() const {
    const PhotoRef photo = shownPhoto();
    return m_entry && photo && photo->id == m_entry->id && !(photo->settings() == m_entry->settings);
}

void PhoneEditState::setFeature(std::optional<QString> feature) {
    if (feature == m_feature) return;
    m_feature = std::move(feature);
    Q_EMIT featureChanged();
}

// Starts afresh from m_level and m_feature each time and writes every row, also the empty ones, so
// nothing stays from the level before. Call it after any change to these two or to a value the
// tiles show.
void PhoneEditState::refresh() {
    const bool photo = hasPhoto();
    const bool placeInPlace = inPlace();
    const std::vector<EditTile> tiles = tilesAt(m_level);
    const std::optional<ToolSplit> cut = toolSplit(m_level, tiles, placeInPlace);

    // The strip: the module's tiles under an in-place group, else the split's tools, else the level's.
    std::vector<EditTile> stripTiles;
    // Without a photo only the top level keeps its tiles; those of a module would have nothing to
    // act on.
    if (!photo && !m_level.isCategories()) stripTiles = {};
    else if (placeInPlace) stripTiles = m_table.module(*m_level.category.module);
    else if (cut) stripTiles = cut->tools;
    else stripTiles = tiles;
    // With a group open in place the strip gets that group's title, since the focused tile is then
    // among the chips.
    m_strip.setTiles(std::move(stripTiles), placeInPlace ? m_level.group : feature());

    // The control row, the first that applies: the grading panel, the sliders edited together,
    // the focused picker (with its slider), the focused slider, the crop's straightening.
    std::vector<std::pair<QString, SliderSpec>> stacked;
    // Cleared first, because only the grading group sets it again.
    m_wheel.reset();
    if (photo && m_level.isGroupOf(EditModule::Color, kGradingGroup)) {
        stacked = m_table.gradingSliders();
        m_wheel = m_table.gradingWheel();
    } else if (photo && m_level.isGroupOf(EditModule::Effects, TileTable::grainGroup())) {
        for (const EditTile& tile : tiles)
            if (tile.kind == TileKind::Slider) stacked.emplace_back(tile.title, tile.slider);
    }
    // Every row is written: with two stacked sliders, rows 0 and 1 get them and any later row is
    // emptied. A slider beyond the last row is not shown.
    for (std::size_t i = 0; i < std::size(m_rowSliders); ++i)
        m_rowSliders[i].show(i < stacked.size() ? stacked[i].first : QString(),
                             i < stacked.size() ? std::optional(stacked[i].second) : std::nullopt, true);

    // Points into tiles, which must therefore stay unchanged until the picker and the slider have
    // been filled.
    const EditTile* focused = m_feature ? findTile(tiles, *m_feature) : nullptr;
    const bool picking = photo && stacked.empty() && focused && focused->kind == TileKind::Picker;
    m_picker.setOptions(picking ? focused->title : QString(),
                        picking ? focused->picker.options : std::vector<PickOption>{});

    std::optional<std::pair<QString, SliderSpec>> current;
    if (picking) {
        // A picker without a slider leaves current empty, and the row stays empty too, since the
        // straightening below is not used while picking.
        if (focused->picker.slider) current = std::pair{focused->picker.sliderTitle, *focused->picker.slider};
    } else if (!placeInPlace && cut && cut->options.size() == 1 && cut->options.front().kind == TileKind::Slider) {
        // A split whose only option is a slider shows it at once, without waiting for a tap to
        // focus it.
        current = std::pair{cut->options.front().title, cut->options.front().slider};
    } else if (focused && focused->kind == TileKind::Slider) {
        current = std::pair{focused->title, focused->slider};
    }
    // Stacked sliders have rows of their own, so the single slider is emptied.
    if (!stacked.empty()) {
        m_slider.show({}, std::nullopt, false);
    } else if (photo && current) {
        m_slider.show(current->first, current->second, false);
    } else if (!picking && photo && m_level.module() == EditModule::Crop &&
               (m_level.kind == EditLevel::Kind::Category || m_level.kind == EditLevel::Kind::Group)) {
        // Crop falls back to straightening when no other slider claims the row. The label has a
        // sign and one decimal: 2.5 reads +2.5° and 0 reads +0.0°.
        SliderSpec angle = m_table.basic("crop.angle", -45, 45, 0, 0.1,
                                         [](double v) { return formatted("%+.1f", v) + QStringLiteral("°"); });
        m_slider.show(QCoreApplication::translate("PhoneTiles", "Góc xoay"), std::move(angle), true);
    } else {
        m_slider.show({}, std::nullopt, false);
    }

    // The chip row: an in-place group's tiles, else the split's options (a lone slider is the row above).
    std::vector<EditTile> chipTiles = placeInPlace ? tiles : cut ? cut->options : std::vector<EditTile>{};
    // The test for an empty list has to stand before front(). A split with one slider shows no
    // chips, because the slider already has the control row; a group open in place shows its chips
    // even if there is just one, as its slider appears only once focused.
    m_chipsShown = photo && !chipTiles.empty() &&
                   (placeInPlace || chipTiles.size() > 1 || chipTiles.front().kind != TileKind::Slider);
    m_chips.setTiles(m_chipsShown ? std::move(chipTiles) : std::vector<EditTile>{}, feature());
    Q_EMIT tilesChanged();
}

// Moves to another level, and is the only place that sets m_level. The plan is made from the old
// level and the tool in use, so it has to be worked out before either changes; target is moved
// into it and only plan.target may be read afterwards.
void PhoneEditState::go(EditLevel target, bool forward) {
    if (!complete()) return;
    EditToolState& tools = *m_editTools;
    GoPlan plan = planGo(m_level, std::move(target), tools.retouchTool());
    m_forward = forward;
    // The snapshot is what cancelTool puts back. It is dropped or taken only when the plan says
    // so; otherwise the earlier one stays, so that moves inside a tool don't shift the point to
    // return to.
    if (plan.entry == GoPlan::Entry::Clear) m_entry.reset();
    else if (plan.entry == GoPlan::Entry::Take) {
        const PhotoRef photo = shownPhoto();
        m_entry = photo ? std::optional(Entry{photo->id, photo->settings()}) : std::nullopt;
    }
    // The level is set before the tools: setBeautyPerson can call back into followBeautyPerson,
    // which compares the tools' person with the one of m_level and must find them equal, or it
    // would start a second move.
    m_level = plan.target;
    // The setters below can trigger a refresh in the middle of the move. With the focus cleared,
    // the old title isn't looked up among the new level's tiles; the planned one follows once the
    // tools are set.
    m_feature.reset();
    if (const std::optional<int> person = personIndex(m_level, analysis()); person != tools.beautyPerson())
        tools.setBeautyPerson(person);
    // A tab named by the plan wins; the change to Color is only the way out of an open crop,
    // retouch or mask tool.
    if (plan.editTab) tools.setEditTab(*plan.editTab);
    else if (plan.colourTabWhenTooling && toolsEditing(*m_editTools)) tools.setEditTab(EditModule::Color);
    if (plan.retouchTool) tools.setRetouchTool(*plan.retouchTool);
    if (tools.bodyManual() != plan.bodyManual) tools.setBodyManual(plan.bodyManual);
    m_feature = plan.feature;
    // Announced after all the state is in place, so that a view reading back during a signal gets
    // the new level together with its tools and focus.
    Q_EMIT levelChanged();
    Q_EMIT featureChanged();
    refresh();
}

void PhoneEditState::tap(const EditTile& tile) {
    const std::string event = "tool." + tile.title.toStdString();
    // When m_count is set it takes the event in place of the shared counter, so a tap is never
    // counted in both.
    if (m_count) m_count(event);
    else Usage::shared().add(event, 1);
    switch (tile.kind) {
    case TileKind::Slider:
    case TileKind::Picker:
        // Tapping a slider or picker only focuses it; the value changes later, in the control row.
        setFeature(tile.title);
        refresh();
        return;
    case TileKind::Toggle:
        // Flips the value as it is now, so it needs both the reading and the writing function;
        // with one missing the tap does nothing.
        if (tile.toggleRead && tile.toggleWrite) tile.toggleWrite(!tile.toggleRead());
        return;
    case TileKind::Select:
    case TileKind::Action:
        if (tile.action) tile.action();
        return;
    case TileKind::Level:
        // A second tap on the tile of the open in-place group closes it.
        if (inPlace() && tile.target.kind == EditLevel::Kind::Group && tile.target.category == m_level.category &&
            tile.target.group == m_level.group)
            go(EditLevel::categoryOf(m_level.category), false);
        else go(tile.target, true);
        return;
    case TileKind::Sheet:
        m_panel = tile.panel;
        Q_EMIT panelChanged();
        return;
    case TileKind::Tiles:
        // The new level is addressed by its group and the tile's title, so it can be opened only
        // from a group.
        if (m_level.kind == EditLevel::Kind::Group)
            go(EditLevel::pickOf(m_level.category, m_level.group, tile.title), true);
        return;
    }
}

void PhoneEditState::runReset(const EditTile& tile) const {
    if (const auto reset = resetAction(tile)) (*reset)();
}

// Returns the reset without running it, so the same choice also tells whether a tile can be reset.
// The functions hold copies of the tile's parts, because running one may rebuild the row the tile
// came from. They hold this and editing as plain pointers, so run them at once and don't store
// them.
std::optional<std::function<void()>> PhoneEditState::resetAction(const EditTile& tile) const {
    Editing* editing = complete() ? m_editing.get() : nullptr;
    switch (tile.kind) {
    case TileKind::Slider: return [spec = tile.slider] { spec.set(spec.defaultValue); };
    case TileKind::Picker:
        // Puts the picker's slider to its default and then runs the first option marked none. A
        // picker without such an option keeps its choice.
        return [picker = tile.picker] {
            if (picker.slider) picker.slider->set(picker.slider->defaultValue);
            for (const PickOption& option : picker.options)
                if (option.none) {
                    if (option.action) option.action();
                    break;
                }
        };
    case TileKind::Tiles:
        // Resets the inner tiles whether modified or not, where a group's reset further down takes
        // only the modified ones. Tiles that have no reset are passed over by runReset.
        return [this, tiles = tile.tiles] {
            for (const EditTile& inner : tiles) runReset(inner);
        };
    case TileKind::Level: {
        const EditLevel& target = tile.target;
        // Presets have no module and thus no section to reset, and a section reset can't run
        // without Editing.
        if (!editing || !target.category.module) return std::nullopt;
        const EditModule module = *target.category.module;
        if (target.kind == EditLevel::Kind::Category)
            return [editing, module] { editing->resetSection(moduleReset(module), title(module)); };
        if (target.kind != EditLevel::Kind::Group) return std::nullopt;
        if (module == EditModule::Color) {
            // These three colour groups are reset as a whole section of the settings, not tile by
            // tile. The group is compared by its untranslated title; only the name handed on is
            // translated.
            const SectionReset* section = target.group == QStringLiteral("Trộn màu") ? &SectionReset::hsl()
                                          : target.group == kGradingGroup            ? &SectionReset::grading()
                                          : target.group == kProfileGroup            ? &SectionReset::profile()
                                                                                     : nullptr;
            if (section)
                return [editing, section,
                        name = QCoreApplication::translate("PhoneTiles", target.group.toUtf8().constData())] {
                    editing->resetSection(*section, name.toStdString());
                };
        }
        // The group's tiles are read when the reset runs, not when it is made, so it acts on the
        // values of that moment.
        return [this, module, group = target.group] {
            for (const EditTile& inner : m_table.group(module, group))
                if (inner.modified) runReset(inner);
        };
    }
    case TileKind::Toggle:
    case TileKind::Select:
    case TileKind::Action:
    case TileKind::Sheet: return std::nullopt;
    }
    return std::nullopt;
}

void PhoneEditState::appear(const QStringList& arguments) {
    if (!complete()) return;
    // A tool left open from before is closed first, whether or not the arguments name a place to
    // go to.
    if (toolsEditing(*m_editTools)) m_editTools->setEditTab(EditModule::Color);
    const qsizetype at = arguments.indexOf(QStringLiteral("--phone-open"));
    // The option needs a value after it; as the last argument it is ignored.
    if (at < 0 || at + 1 >= arguments.size()) return;
    const QString value = arguments[at + 1];
    // Only the first colon divides: "a:b:c" gives module "a" and group "b:c", so a group title may
    // hold a colon. With "a:" the empty piece is dropped and the module opens by itself.
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    QStringList pieces{colon < 0 ? value : value.left(colon)};
    if (colon >= 0) pieces.append(value.mid(colon + 1));
    pieces.removeAll(QString());
    if (pieces.isEmpty()) return;
    const std::optional<EditModule> module = editModule(pieces[0].toStdString());
    if (!module) return;
    const EditCategory category = EditCategory::of(*module);
    go(pieces.size() > 1 ? EditLevel::groupOf(category, pieces[1]) : EditLevel::categoryOf(category), true);
}

// A tap on another strip tile first closes the group open in place. The group's own tile is left
// to tap, which closes it; closing it here as well would make tap see a closed group and open it
// again.
void PhoneEditState::preTap(const EditTile& tile) {
    if (inPlace() && tile.title != m_level.group) go(EditLevel::categoryOf(m_level.category), false);
}

void PhoneEditState::tapStrip(int row) {
    const EditTile* tile = m_strip.at(row);
    if (!tile) return;
    const EditTile copy = *tile;  // a move rebuilds the strip under it
    preTap(copy);
    tap(copy);
}

void PhoneEditState::tapChip(int row) {
    if (const EditTile* tile = m_chips.at(row)) {
        // Copied because the tap can rebuild the chip row and with it the tile. There is no
        // preTap, since the chips belong to the open group and must not close it.
        const EditTile copy = *tile;
        tap(copy);
    }
}

// Only asks whether a reset exists and never runs it; an unmodified tile has none to offer.
bool PhoneEditState::stripHasReset(int row) const {
    const EditTile* tile = m_strip.at(row);
    return tile && tile->modified && resetAction(*tile).has_value();
}

bool PhoneEditState::chipHasReset(int row) const {
    const EditTile* tile = m_chips.at(row);
    return tile && tile->modified && resetAction(*tile).has_value();
}

void PhoneEditState::resetStrip(int row) {
    // The reset works on a copy, as writing the defaults can rebuild the strip while it runs.
    if (const EditTile* tile = m_strip.at(row); tile && tile->modified) runReset(EditTile(*tile));
}

void PhoneEditState::resetChip(int row) {
    if (const EditTile* tile = m_chips.at(row); tile && tile->modified) runReset(EditTile(*tile));
}

// The back button. Inside a tool it goes one level up; at the first level it leaves at once if
// nothing changed, and otherwise asks and stays until answerDiscard brings the reply.
void PhoneEditState::leading() {
    if (!firstLevel()) {
        go(parentOf(m_level, inPlace()), false);
        return;
    }
    if (!toolChanged()) {
        go(EditLevel::categories(), false);
        return;
    }
    m_discardQuestion = QCoreApplication::translate("PhoneEdit", "Bỏ chỉnh sửa trong “%1”?").arg(levelTitle());
    Q_EMIT discardQuestionChanged();
}

void PhoneEditState::answerDiscard(bool discard) {
    // Without an open question an answer is ignored, so a second tap on the same dialog can't
    // discard anything.
    if (m_discardQuestion.isEmpty()) return;
    m_discardQuestion.clear();
    Q_EMIT discardQuestionChanged();
    if (discard) cancelTool();
}

// The old settings go back only to the photo they came from: after a step to another photo, that
// one is left as it is. This must happen before go, whose plan may drop the snapshot.
void PhoneEditState::cancelTool() {
    const PhotoRef photo = shownPhoto();
    if (m_entry && photo && photo->id == m_entry->id && !(photo->settings() == m_entry->settings))
        m_editing->setSettings(m_entry->settings, photo);
    go(EditLevel::categories(), false);
}

// The same move as in cancelTool but with nothing put back, so the changes stay.
void PhoneEditState::done() { go(EditLevel::categories(), false); }

void PhoneEditState::switchMode() {
    // Read from the old mode, so it has to stand before the flip: entering beauty counts as
    // forward, leaving it as back.
    m_forward = !m_beautyMode;
    m_beautyMode = !m_beautyMode;
    const std::string event = m_beautyMode ? "mode.beauty" : "mode.edit";
    if (m_count) m_count(event);
    else Usage::shared().add(event, 1);
    Q_EMIT levelChanged();
    refresh();
}

void PhoneEditState::chooseBodyGroup(const QString& title) {
    // Choosing the open group again is ignored; a move would clear or replace the focused tile.
    if (bodyGroup() == title) return;
    go(EditLevel::groupOf(EditCategory::of(EditModule::Body), title), true);
}

void PhoneEditState::swipe(double dx, double dy) {
    if (!complete()) return;
    const EditToolState& tools = *m_editTools;
    // The gesture alone doesn't decide: swipeAction also weighs the comparison, the zoom and
    // whether the strip is shown.
    const SwipeGuards guards{.showBefore = tools.showBefore(),
                             .zoom = tools.zoom(),
                             .splitCompare = tools.compare() == EditToolState::CompareMode::Split};
    switch (swipeAction({dx, dy}, guards, m_showStrip)) {
    case SwipeAction::NextPhoto: m_selection->step(1); break;
    case SwipeAction::PreviousPhoto: m_selection->step(-1); break;
    case SwipeAction::ShowStrip: setShowStrip(true); break;
    case SwipeAction::HideStrip: setShowStrip(false); break;
    case SwipeAction::None: break;
    }
}

QString PhoneEditState::proposedPresetName(std::size_t presetCount) {
    // With 4 presets it proposes "Preset 5". The name is a suggestion and isn't compared with
    // those in use.
    return QStringLiteral("Preset ") + QString::number(presetCount + 1);
}

std::optional<QString> PhoneEditState::confirmedName(const QString& typed) {
    // Spaces around the name are cut off, and a name of spaces alone counts as none.
    const QString name = typed.trimmed();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

void PhoneEditState::startSaving() {
    if (!complete()) return;
    m_namingId = QStringLiteral("save");
    m_namingName = proposedPresetName(m_presetUse->presets().size());
    Q_EMIT namingChanged();
}

// An id that matches no preset opens nothing, and a dialog already open stays as it was.
void PhoneEditState::startRenaming(const QString& presetId) {
    if (!complete()) return;
    for (const Preset& preset : m_presetUse->presets()) {
        if (QString::fromStdString(preset.id.string()) != presetId) continue;
        m_namingId = QStringLiteral("rename-") + presetId;
        m_namingName = QString::fromStdString(preset.name);
        Q_EMIT namingChanged();
        return;
    }
}

void PhoneEditState::finishNaming(const QString& name) {
    const std::optional<QString> confirmed = confirmedName(name);
    // An empty name returns without closing, so the dialog stays open for another try.
    if (!confirmed || !complete() || m_namingId.isEmpty()) return;
    PresetUse& presets = *m_presetUse;
    if (m_namingId == QLatin1String("save")) {
        presets.saveCurrentAsPreset(confirmed->toStdString());
    } else {
        // Cuts off the prefix that startRenaming put there: "rename-42" gives "42". The two texts
        // must stay the same.
        const QString id = m_namingId.mid(int(qstrlen("rename-")));
        for (const Preset& preset : presets.presets())
            if (QString::fromStdString(preset.id.string()) == id) {
                // The rename gets a copy because it may change the list that preset refers into;
                // the loop ends right after it for the same reason.
                const Preset copy = preset;
                presets.renamePreset(copy, confirmed->toStdString());
                break;
            }
    }
    // Reached also when the preset to rename no longer exists, so the dialog closes either way.
    closeNaming();
}

void PhoneEditState::closeNaming() {
    if (m_namingId.isEmpty()) return;
    m_namingId.clear();
    m_namingName.clear();
    Q_EMIT namingChanged();
}

void PhoneEditState::resetAll() {
    if (complete() && shownPhoto()) m_editing->resetCurrent();
}

bool PhoneEditState::canPaste() const { return complete() && m_presetUse->clipboard().has_value(); }

void PhoneEditState::pasteSettings() {
    if (complete()) m_presetUse->pasteSettings();
}

void PhoneEditState::copySettings() {
    if (complete()) m_windowRequests->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
}

int PhoneEditState::compareMode() const { return complete() ? int(m_editTools->compare()) : 0; }

void PhoneEditState::setCompareMode(int mode) {
    using Mode = EditToolState::CompareMode;
    // Checked before the cast, so only numbers from Off to SideBySide become a mode; others are
    // ignored, not moved to the nearest end.
    if (complete() && mode >= int(Mode::Off) && mode <= int(Mode::SideBySide)) m_editTools->setCompare(Mode(mode));
}

}  // namespace velmora::ui
