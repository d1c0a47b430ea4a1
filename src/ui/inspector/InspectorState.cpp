/*
 * Gathers the state of the selection, the editing, the tools and the presets into the properties
 * the inspector shows, and passes its actions back to those parts. Most properties are computed on
 * reading and share the one signal changed, which also refreshes the rows of the module rail.
 * Edits are filtered first: they raise changed only when a change flag or a preset link differs
 * from what was last shown. Parts are handed in one by one and may be missing, so getters fall
 * back to plain values and actions do nothing.
 */
#include "inspector/InspectorState.h"

#include "account/OnboardingSettings.h"
#include "kit/QtText.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PresetUse.h"
#include "library/SectionReset.h"
#include "library/SelectionState.h"
#include "util/UserDefaults.h"

#include <QTimer>
#include <QVariantMap>

#include <span>

namespace velmora::ui {
namespace {

// Whether resetting the module would change the photo's settings.
bool moduleChanged(EditModule module, const EditSettings& settings) {
    // The reset runs on a copy, so the photo is untouched. Comparing whole settings means a value
    // moved away and then back to its reset value counts as unchanged.
    EditSettings reset = settings;
    moduleReset(module).reset(reset);
    return reset != settings;
}

using NamedSection = std::pair<const char*, const SectionReset& (*)()>;

// The names are the keys the panels pass to sectionChanged and resetNamedSection, so renaming one
// here breaks its callers. The order also fixes the positions in Shown::changedSections, which are
// compared by index.
std::span<const NamedSection> namedSections() {
    static const NamedSection sections[] = {
        {"whiteBalance", &SectionReset::whiteBalance},
        {"tone", &SectionReset::tone},
        {"presence", &SectionReset::presence},
        {"colorMixer", &SectionReset::colorMixer},
        {"detail", &SectionReset::detail},
        {"clothes", &SectionReset::clothes},
        {"profile", &SectionReset::profile},
        {"curves", &SectionReset::curves},
        {"grading", &SectionReset::grading},
        {"lens", &SectionReset::lens},
        {"calibration", &SectionReset::calibration},
        {"effects", &SectionReset::effects},
        {"background", &SectionReset::background},
        {"sky", &SectionReset::sky},
        {"backdropClean", &SectionReset::backdropClean},
        {"groups", &SectionReset::groups},
        {"skin", &SectionReset::skin},
        {"face", &SectionReset::face},
        {"beautyBasic", &SectionReset::beautyBasic},
        {"faceBlemishes", &SectionReset::faceBlemishes},
        {"skinAll", &SectionReset::skinAll},
        {"faceShape", &SectionReset::faceShape},
        {"teeth", &SectionReset::teeth},
        {"eyes", &SectionReset::eyes},
        {"makeupAll", &SectionReset::makeupAll},
        {"hair", &SectionReset::hair},
    };
    return sections;
}

// Gives null for an unknown name, which callers must check.
const SectionReset* namedSection(const QString& name) {
    for (const auto& [key, section] : namedSections())
        if (name == QLatin1String(key)) return &section();
    return nullptr;
}

bool sectionDiffers(const SectionReset& section, const EditSettings& settings) {
    EditSettings reset = settings;
    section.reset(reset);
    return reset != settings;
}

}  // namespace

InspectorState::InspectorState(QObject* parent)
    : QObject(parent), m_presetsOpen(Library::defaults().boolean(kPresetsOpenKey, false)) {
    // The interface level has a signal of its own, so a change of it does not recompute the rail
    // and the sections.
    connect(&OnboardingSettings::shared(), &OnboardingSettings::changed, this, &InspectorState::uiLevelChanged);
    // Connected in the constructor, so this runs before slots connected to changed later: the rows
    // are already up to date when those listeners read them.
    connect(this, &InspectorState::changed, this, [this] {
        // The result is not needed here. The call gives m_shown the state being announced, so that
        // the next edit is compared with it.
        m_shown.changedTo(shown());
        m_modules.setRows(modules());
    });
    // No signal has been emitted yet, so the rail's first rows are filled by hand.
    m_modules.setRows(modules());
}

QString InspectorState::uiLevel() const { return QString::fromStdString(OnboardingSettings::shared().uiLevel()); }

QString InspectorState::syncLabel(int selected) {
    // Counts the photos other than the current one: 5 selected give "Đồng bộ 4", while 0 or 1 give
    // the plain label.
    return selected < 2 ? tr("Đồng bộ") : tr("Đồng bộ %1").arg(selected - 1);
}

// Called after a part that feeds the shown values is replaced: the part itself is announced, and
// so is everything computed from it.
void InspectorState::given() {
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void InspectorState::setSelectionState(SelectionState* selection) {
    if (!m_selection.hold(selection)) return;
    // The current photo also moves when the catalog's photos change.
    m_selection.follow({&SelectionState::currentPhotoChanged, &SelectionState::selectionChanged}, this,
                       &InspectorState::changed);
    given();
}

void InspectorState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    // An edit changes at most which modules and sections differ from their reset, and the links.
    if (editing)
        m_editing.keep(connect(editing, &Editing::photoEdited, this, [this] {
            // Edits can come in quick succession. The first one that takes a section away from its
            // reset raises changed; further ones that leave the flags and links as they are raise
            // nothing and spare the bindings a new reading.
            if (m_shown.changedTo(shown())) Q_EMIT changed();
        }));
    given();
}

void InspectorState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    m_editTools.follow({&EditToolState::bypassedModuleChanged}, this, &InspectorState::changed);
    // Any change of the module, from wherever it comes, closes the preset list.
    m_editTools.follow({&EditToolState::editTabChanged}, this, [this] {
        // setPresetsOpen emits nothing itself, so the signal has to follow it.
        setPresetsOpen(false);
        Q_EMIT changed();
    });
    given();
}

void InspectorState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, &InspectorState::changed);
    given();
}

// No shown value is computed from this part, so changed is not emitted.
void InspectorState::setWindowRequests(MainWindowRequests* requests) {
    if (requests == m_windowRequests) return;
    m_windowRequests = requests;
    Q_EMIT partsChanged();
}

bool InspectorState::hasCurrent() const { return m_selection && m_selection->current(); }

QVariantList InspectorState::modules() const {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    // Without the tools the colour module stands in as the open one.
    const EditModule open = m_editTools ? m_editTools->editTab() : EditModule::Color;
    QVariantList tiles;
    // While the preset list is open no module tile is selected, as the list takes the place of the
    // open module. Without a current photo no tile has a change dot.
    for (EditModule module : kEditModules) {
        tiles.append(QVariantMap{{QStringLiteral("module"), text(rawValue(module))},
                                 {QStringLiteral("icon"), text(icon(module))},
                                 {QStringLiteral("label"), QString::fromStdString(shortTitle(module))},
                                 {QStringLiteral("title"), QString::fromStdString(title(module))},
                                 {QStringLiteral("changed"), photo && moduleChanged(module, photo->settings())},
                                 {QStringLiteral("selected"), module == open && !m_presetsOpen}});
    }
    return tiles;
}

InspectorState::Shown InspectorState::shown() const {
    Shown now{.presetLinked = presetLinked(), .anyLinked = anyLinked()};
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    // The two lists stay empty without a photo, so going from no photo to an unedited one still
    // counts as a difference.
    if (!photo) return now;
    for (EditModule module : kEditModules) now.changedModules.push_back(moduleChanged(module, photo->settings()));
    for (const auto& [key, section] : namedSections())
        now.changedSections.push_back(sectionDiffers(section(), photo->settings()));
    return now;
}

// Looks at the current photo alone, whereas anyLinked looks through all the targets.
bool InspectorState::presetLinked() const {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    return photo && photo->presetID.has_value();
}

bool InspectorState::anyLinked() const {
    if (!m_selection) return false;
    for (const PhotoRef& photo : m_selection->targets())
        if (photo->presetID) return true;
    return false;
}

QString InspectorState::editTab() const { return m_editTools ? text(rawValue(m_editTools->editTab())) : QString(); }

QString InspectorState::editTitle() const {
    return m_editTools ? QString::fromStdString(title(m_editTools->editTab())) : QString();
}

QString InspectorState::editIcon() const { return m_editTools ? text(icon(m_editTools->editTab())) : QString(); }

bool InspectorState::editChanged() const {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    return photo && m_editTools && moduleChanged(m_editTools->editTab(), photo->settings());
}

// The bypassed module is optional. With none set it equals no module, so this is false.
bool InspectorState::bypassed() const { return m_editTools && m_editTools->bypassedModule() == m_editTools->editTab(); }

bool InspectorState::clothesChanged() const { return sectionChanged(QStringLiteral("clothes")); }

// False for an unknown name as well as without a current photo.
bool InspectorState::sectionChanged(const QString& name) const {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    const SectionReset* section = namedSection(name);
    return photo && section && sectionDiffers(*section, photo->settings());
}

void InspectorState::resetNamedSection(const QString& name, const QString& title) {
    // The title goes along with the reset as its label; the section is found by name alone.
    if (const SectionReset* section = namedSection(name); m_editing && section)
        m_editing->resetSection(*section, title.toStdString());
}

int InspectorState::targetCount() const { return m_selection ? int(m_selection->targets().size()) : 0; }

QString InspectorState::syncLabel() const { return syncLabel(m_selection ? int(m_selection->selection().size()) : 0); }

bool InspectorState::syncProminent() const { return m_selection && m_selection->selection().size() > 1; }

// With 3 presets the proposal is "Preset 4"; without the preset part it is "Preset 1".
QString InspectorState::proposedPresetName() const {
    return tr("Preset %1").arg(m_presetUse ? m_presetUse->presets().size() + 1 : 1);
}

// Stores the choice in the defaults, where the constructor reads it at the next start. Callers
// emit changed themselves, after all their own steps are done.
void InspectorState::setPresetsOpen(bool open) {
    if (open == m_presetsOpen) return;
    m_presetsOpen = open;
    Library::defaults().setBoolean(kPresetsOpenKey, open);
}

void InspectorState::openPresets() {
    if (!m_editTools) return;
    const EditModule tab = m_editTools->editTab();
    if (tab == EditModule::Crop || tab == EditModule::Retouch || tab == EditModule::Local)
        m_editTools->setEditTab(EditModule::Color);
    // Opening at once would let the module change above close the list again. With this object as
    // the timer's context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        setPresetsOpen(true);
        Q_EMIT changed();
    });
}

void InspectorState::chooseModule(const QString& module) {
    // A name that matches no module leaves both the list and the open module alone.
    const auto chosen = editModule(module.toStdString());
    if (!m_editTools || !chosen) return;
    setPresetsOpen(false);
    m_editTools->setEditTab(*chosen);
    // Choosing the module that is already open moves no tab, so closing the list has to be
    // announced here.
    Q_EMIT changed();
}

void InspectorState::holdBypass(bool held) {
    if (!m_editTools) return;
    // Holding bypasses whichever module is open at that moment; releasing clears the bypass
    // without regard to which module it was.
    m_editTools->setBypassedModule(held ? std::optional(m_editTools->editTab()) : std::nullopt);
}

void InspectorState::unlinkPreset() {
    if (m_presetUse) m_presetUse->removePreset();
}

void InspectorState::resetModule() {
    if (!m_editTools || !m_editing) return;
    const EditModule module = m_editTools->editTab();
    // Passes the same reset that moduleChanged tries on a copy, so the change dot and the button
    // agree on what reset means.
    m_editing->resetSection(moduleReset(module), title(module));
}

void InspectorState::resetClothes() { resetNamedSection(QStringLiteral("clothes"), tr("Quần áo")); }

void InspectorState::resetAll() {
    if (m_editing) m_editing->resetCurrent();
}

void InspectorState::savePreset(const QString& name) {
    if (!m_presetUse) return;
    // The proposal is computed at the moment of saving, from the number of presets there are then.
    const QString chosen = name.isEmpty() ? proposedPresetName() : name;
    m_presetUse->saveCurrentAsPreset(chosen.toStdString());
}

void InspectorState::openSync() {
    // Only asks for the sheet by setting the mode on the window's requests; nothing is synced
    // here.
    if (m_windowRequests) m_windowRequests->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

}  // namespace velmora::ui
