/*
 * Turns the library's preset list into grouped rows and passes the panel's actions on to
 * PresetUse. Rows are rebuilt by refreshRows() when the preset list or the import settings change,
 * while the facts about the current photo are read by the getters and announced through changed().
 * Actions receive a row's id as text and look the preset up again with find(), so an id that has
 * gone does nothing. wire() attaches the panel to a library, and without one the getters give
 * neutral values and the actions return at once. The account part rests on two further objects,
 * AuthManager and PresetSync, whose signals also end in changed().
 */
#include "looks/PresetPanelState.h"

#include "kit/QtText.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/orchestration/LibraryLooks.h"
#include "presets/PresetGroups.h"
#include "presets/PresetSync.h"
#include "service/AuthManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

struct GroupInfo {
    PresetGroup group;
    const char* icon;
};
// The order is that of the sections in the panel. Each group asks contains() for itself, so a
// preset that fits two groups gets a row in both.
constexpr GroupInfo kGroups[] = {
    {PresetGroup::Mine, "person.fill"},
    {PresetGroup::Downloaded, "arrow.down.circle.fill"},
    {PresetGroup::Imported, "square.and.arrow.down"},
    {PresetGroup::Fix, "bandage"},
    {PresetGroup::Film, "film"},
    {PresetGroup::Color, "paintpalette.fill"},
    {PresetGroup::Style, "sparkles"},
    {PresetGroup::Basic, "star.fill"},
};

}  // namespace

// With 4 presets and nothing typed the name is "Preset 5". save() passes the size of the whole
// list, not that of one group.
QString PresetPanelState::savedName(const QString& typed, qsizetype presetCount) {
    return typed.isEmpty() ? QStringLiteral("Preset ") + QString::number(presetCount + 1) : typed;
}

// Moving to another photo with the same applied preset and the same amount emits nothing, as no
// value the view reads has changed.
void PresetPanelState::currentPhotoChanged() {
    const PhotoFacts facts = photoFacts();
    if (facts == m_shown) return;
    m_shown = facts;
    Q_EMIT changed();
}

void PresetPanelState::wire(Library* library) {
    if (library) {
        // The import settings matter to the rows because one preset is marked as the one used on
        // import.
        connect(library->importer(), &Importer::importSettingsChanged, this, &PresetPanelState::refreshRows);
        connect(library->presetUse(), &PresetUse::presetsChanged, this, &PresetPanelState::refreshRows);
    }
    // Has to come before m_sync is replaced; afterwards the old sync could no longer be reached
    // and would go on emitting changed() here.
    if (m_sync) disconnect(m_sync, nullptr, this, nullptr);
    m_sync = library ? &PresetSync::of(*library) : nullptr;
    if (m_sync) {
        connect(m_sync, &PresetSync::syncingChanged, this, &PresetPanelState::changed);
        connect(m_sync, &PresetSync::noteChanged, this, &PresetPanelState::changed);
    }
    // Runs without a library too: grouped() is then empty, which clears the rows of the previous
    // one.
    refreshRows();
}

AuthManager* PresetPanelState::auth() const { return m_auth; }

// Emits both signals: authChanged() for the object itself, changed() for signedIn and accountNote,
// which are derived from it.
void PresetPanelState::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (m_auth) connect(m_auth, &AuthManager::stateChanged, this, &PresetPanelState::changed);
    Q_EMIT authChanged();
    Q_EMIT changed();
}

void PresetPanelState::refreshRows() { m_sections.setSections(grouped()); }

// Built from the same getters the view reads, so the comparison in currentPhotoChanged() judges
// exactly the shown values.
PresetPanelState::PhotoFacts PresetPanelState::photoFacts() const {
    return {.hasCurrent = hasCurrent(), .appliedId = appliedId(), .amount = amount()};
}

// Null without a library, so a caller that got a preset may use m_library without testing it
// again.
const Preset* PresetPanelState::find(const QString& id) const {
    if (!m_library) return nullptr;
    for (const Preset& preset : m_library->presetUse()->presets())
        if (text(preset.id.string()) == id) return &preset;
    return nullptr;
}

QVariantList PresetPanelState::grouped() const {
    QVariantList list;
    if (!m_library) return list;
    const auto& onShoot = m_library->importer()->importSettings().presetID;
    for (const GroupInfo& info : kGroups) {
        QVariantList rows;
        for (const Preset& preset : m_library->presetUse()->presets()) {
            if (!contains(info.group, preset)) continue;
            // Built-in names are source texts and go through translation; a name given by the user
            // is shown as written.
            const QString name =
                preset.builtIn ? QCoreApplication::translate("Velmora", preset.name.c_str()) : text(preset.name);
            // Color-only is tested first, so a built-in preset that only changes color gets the
            // palette and not the star.
            rows.append(
                QVariantMap{{QStringLiteral("id"), text(preset.id.string())},
                            {QStringLiteral("title"), name},
                            {QStringLiteral("icon"), QString::fromLatin1(preset.colorOnly() ? "paintpalette.fill"
                                                                         : preset.builtIn   ? "star.fill"
                                                                                            : "person.fill")},
                            {QStringLiteral("builtIn"), preset.builtIn},
                            {QStringLiteral("colorOnly"), preset.colorOnly()},
                            {QStringLiteral("onShoot"), onShoot == preset.id}});
        }
        // The user's own section stays when empty; another group without presets is left out.
        if (rows.isEmpty() && info.group != PresetGroup::Mine) continue;
        // The title doubles as the key of the section, and rowsOf() finds it by this text, so two
        // groups must not share one.
        list.append(QVariantMap{{QStringLiteral("title"), text(title(info.group))},
                                {QStringLiteral("icon"), QString::fromLatin1(info.icon)},
                                {QStringLiteral("mine"), info.group == PresetGroup::Mine},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

QString PresetPanelState::appliedId() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->presetID ? text(photo->presetID->string()) : QString();
}

bool PresetPanelState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

bool PresetPanelState::presetApplied() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->presetID;
}

// 100 without a library, the same as the default in PhotoFacts, so a panel with nothing attached
// compares equal to its initial state.
double PresetPanelState::amount() const { return m_library ? m_library->presetUse()->presetAmountPercent() : 100; }

// An expired session still names its account: only checking and signed out count as out.
bool PresetPanelState::signedIn() const { return m_auth && m_auth->status() == AuthManager::Status::SignedIn; }

bool PresetPanelState::syncing() const { return m_sync && m_sync->syncing(); }

QString PresetPanelState::accountNote() const {
    // This test also guards the last line: past it m_auth is known to be set, so email() can be
    // called.
    if (!signedIn()) return tr("Đăng nhập để lưu preset vào tài khoản, dùng trên mọi máy");
    if (m_sync && m_sync->note()) return text(*m_sync->note());
    return tr("Lưu vào tài khoản %1").arg(m_auth->email());
}

void PresetPanelState::syncNow() {
    // A request during a running sync is dropped, not queued.
    if (!m_sync || !signedIn() || m_sync->syncing()) return;
    [[maybe_unused]] auto task = m_sync->syncPresets();  // runs on; its outcome is the sync's note
}

void PresetPanelState::apply(const QString& id) {
    if (const Preset* preset = find(id)) m_library->presetUse()->apply(*preset);
}

void PresetPanelState::removePreset() {
    if (m_library) m_library->presetUse()->removePreset();
}

void PresetPanelState::setAmount(double percent) {
    // NaN would slip through std::clamp, so it is refused first; then 130 becomes 100 and -5
    // becomes 0.
    if (m_library && std::isfinite(percent))
        m_library->presetUse()->setPresetAmountPercent(std::clamp(percent, 0.0, 100.0));
}

void PresetPanelState::save(const QString& typed) {
    if (!m_library) return;
    m_library->presetUse()->saveCurrentAsPreset(
        savedName(typed, qsizetype(m_library->presetUse()->presets().size())).toStdString());
}

void PresetPanelState::rename(const QString& id, const QString& name) {
    if (const Preset* preset = find(id)) m_library->presetUse()->renamePreset(*preset, name.toStdString());
}

void PresetPanelState::update(const QString& id) {
    if (const Preset* preset = find(id)) m_library->presetUse()->updatePreset(*preset);
}

void PresetPanelState::deleteAsking(const QString& id) {
    if (const Preset* preset = find(id)) m_library->presetUse()->deletePresetAsking(*preset);
}

void PresetPanelState::importFiles() {
    if (m_library) looks::chooseAndImportPresets(*m_library, {"xmp"});
}

// An equal request emits nothing; the default value, passed by closeCommunity(), means that no
// sheet is open.
void PresetPanelState::showCommunity(CommunityStart start) {
    if (start == m_community) return;
    m_community = std::move(start);
    Q_EMIT communityChanged();
}

void PresetPanelState::browseCommunity() { showCommunity(CommunityStart::browse()); }

void PresetPanelState::share(const QString& id) { showCommunity(CommunityStart::share(id)); }

void PresetPanelState::closeCommunity() { showCommunity({}); }

// Brackets a slider drag together with endDrag(): each call is handed straight to the rendering,
// and no count is kept here.
void PresetPanelState::beginDrag() {
    if (m_library) m_library->rendering()->sliderBegan();
}

void PresetPanelState::endDrag() {
    if (m_library) m_library->rendering()->sliderEnded();
}

}  // namespace velmora::ui
