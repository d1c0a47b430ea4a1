#include "inspector/InspectorState.h"

#include "account/OnboardingSettings.h"
#include "kit/LibraryBinding.h"
#include "kit/QtText.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/SectionReset.h"
#include "library/SelectionState.h"
#include "util/UserDefaults.h"

#include <QTimer>
#include <QVariantMap>

namespace velmora::ui {
namespace {

// Whether resetting the module would change the photo's settings.
bool moduleChanged(EditModule module, const EditSettings& settings) {
    EditSettings reset = settings;
    moduleReset(module).reset(reset);
    return reset != settings;
}

const SectionReset* namedSection(const QString& name) {
    static const std::pair<const char*, const SectionReset& (*)()> sections[] = {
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
    for (const auto& [key, section] : sections)
        if (name == QLatin1String(key)) return &section();
    return nullptr;
}

}  // namespace

InspectorState::InspectorState(QObject* parent)
    : LibraryView(parent), m_presetsOpen(Library::defaults().boolean(kPresetsOpenKey, false)) {
    connect(&OnboardingSettings::shared(), &OnboardingSettings::changed, this, &InspectorState::uiLevelChanged);
    connect(this, &InspectorState::changed, this, [this] { m_modules.setRows(modules()); });
    m_modules.setRows(modules());
}

QString InspectorState::uiLevel() const { return QString::fromStdString(OnboardingSettings::shared().uiLevel()); }

QString InspectorState::syncLabel(int selected) {
    return selected < 2 ? tr("Đồng bộ") : tr("Đồng bộ %1").arg(selected - 1);
}

void InspectorState::setLibrary(Library* library) {
    const auto refresh = [this] { Q_EMIT changed(); };
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged},
                      .editTools = {&EditToolState::bypassedModuleChanged},
                      .selectionState = {&SelectionState::currentIDChanged, &SelectionState::selectionChanged},
                      .presetUse = {&PresetUse::presetsChanged}},
                     refresh))
        return;
    if (m_library) {
        connect(m_library->editing(), &Editing::photoEdited, this, refresh);
        // Any change of the module, from wherever it comes, closes the preset list.
        connect(m_library->editTools(), &EditToolState::editTabChanged, this, [this] {
            setPresetsOpen(false);
            Q_EMIT changed();
        });
    }
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool InspectorState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

QVariantList InspectorState::modules() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    const EditModule open = m_library ? m_library->editTools()->editTab() : EditModule::Color;
    QVariantList tiles;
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

bool InspectorState::presetLinked() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->presetID.has_value();
}

bool InspectorState::anyLinked() const {
    if (!m_library) return false;
    for (const PhotoRef& photo : m_library->selectionState()->targets())
        if (photo->presetID) return true;
    return false;
}

QString InspectorState::editTab() const {
    return m_library ? text(rawValue(m_library->editTools()->editTab())) : QString();
}

QString InspectorState::editTitle() const {
    return m_library ? QString::fromStdString(title(m_library->editTools()->editTab())) : QString();
}

QString InspectorState::editIcon() const {
    return m_library ? text(icon(m_library->editTools()->editTab())) : QString();
}

bool InspectorState::editChanged() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && moduleChanged(m_library->editTools()->editTab(), photo->settings());
}

bool InspectorState::bypassed() const {
    return m_library && m_library->editTools()->bypassedModule() == m_library->editTools()->editTab();
}

bool InspectorState::clothesChanged() const { return sectionChanged(QStringLiteral("clothes")); }

bool InspectorState::sectionChanged(const QString& name) const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    const SectionReset* section = namedSection(name);
    if (!photo || !section) return false;
    EditSettings reset = photo->settings();
    section->reset(reset);
    return reset != photo->settings();
}

void InspectorState::resetNamedSection(const QString& name, const QString& title) {
    if (const SectionReset* section = namedSection(name); m_library && section)
        m_library->editing()->resetSection(*section, title.toStdString());
}

int InspectorState::targetCount() const { return m_library ? int(m_library->selectionState()->targets().size()) : 0; }

QString InspectorState::syncLabel() const {
    return syncLabel(m_library ? int(m_library->selectionState()->selection().size()) : 0);
}

bool InspectorState::syncProminent() const { return m_library && m_library->selectionState()->selection().size() > 1; }

QString InspectorState::proposedPresetName() const {
    return tr("Preset %1").arg(m_library ? m_library->presetUse()->presets().size() + 1 : 1);
}

void InspectorState::setPresetsOpen(bool open) {
    if (open == m_presetsOpen) return;
    m_presetsOpen = open;
    Library::defaults().setBoolean(kPresetsOpenKey, open);
}

void InspectorState::openPresets() {
    if (!m_library) return;
    const EditModule tab = m_library->editTools()->editTab();
    if (tab == EditModule::Crop || tab == EditModule::Retouch || tab == EditModule::Local)
        m_library->editTools()->setEditTab(EditModule::Color);
    QTimer::singleShot(0, this, [this] {
        setPresetsOpen(true);
        Q_EMIT changed();
    });
}

void InspectorState::chooseModule(const QString& module) {
    const auto chosen = editModule(module.toStdString());
    if (!m_library || !chosen) return;
    setPresetsOpen(false);
    m_library->editTools()->setEditTab(*chosen);
    Q_EMIT changed();
}

void InspectorState::holdBypass(bool held) {
    if (!m_library) return;
    m_library->editTools()->setBypassedModule(held ? std::optional(m_library->editTools()->editTab()) : std::nullopt);
}

void InspectorState::unlinkPreset() {
    if (m_library) m_library->presetUse()->removePreset();
}

void InspectorState::resetModule() {
    if (!m_library) return;
    const EditModule module = m_library->editTools()->editTab();
    m_library->editing()->resetSection(moduleReset(module), title(module));
}

void InspectorState::resetClothes() { resetNamedSection(QStringLiteral("clothes"), tr("Quần áo")); }

void InspectorState::resetAll() {
    if (m_library) m_library->editing()->resetCurrent();
}

void InspectorState::savePreset(const QString& name) {
    if (!m_library) return;
    const QString chosen = name.isEmpty() ? proposedPresetName() : name;
    m_library->presetUse()->saveCurrentAsPreset(chosen.toStdString());
}

void InspectorState::openSync() {
    if (m_library) m_library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

}  // namespace velmora::ui
