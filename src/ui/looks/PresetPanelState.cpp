#include "looks/PresetPanelState.h"

#include "kit/QtText.h"
#include "library/Importer.h"
#include "library/PresetUse.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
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

QString PresetPanelState::savedName(const QString& typed, qsizetype presetCount) {
    return typed.isEmpty() ? QStringLiteral("Preset ") + QString::number(presetCount + 1) : typed;
}

void PresetPanelState::currentPhotoChanged() {
    const PhotoFacts facts = photoFacts();
    if (facts == m_shown) return;
    m_shown = facts;
    Q_EMIT changed();
}

void PresetPanelState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, [this] { refreshRows(); });
    m_sync = m_presetUse ? &PresetSync::of(*m_presetUse) : nullptr;
    if (m_sync) {
        m_presetUse.keep(connect(m_sync, &PresetSync::syncingChanged, this, &PresetPanelState::changed));
        m_presetUse.keep(connect(m_sync, &PresetSync::noteChanged, this, &PresetPanelState::changed));
    }
    Q_EMIT partsChanged();
    refreshRows();
    m_shown = photoFacts();  // the amount is the presets' reading of the photo
    Q_EMIT changed();        // and the sync's state and note are the presets' own
}

void PresetPanelState::setImporter(Importer* importer) {
    if (!m_importer.hold(importer)) return;
    m_importer.follow({&Importer::importSettingsChanged}, this, [this] { refreshRows(); });
    Q_EMIT partsChanged();
    refreshRows();
}

void PresetPanelState::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    Q_EMIT partsChanged();
}

AuthManager* PresetPanelState::auth() const { return m_auth; }

void PresetPanelState::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (m_auth) connect(m_auth, &AuthManager::stateChanged, this, &PresetPanelState::changed);
    Q_EMIT authChanged();
    Q_EMIT changed();
}

void PresetPanelState::refreshRows() { m_sections.setSections(grouped()); }

PresetPanelState::PhotoFacts PresetPanelState::photoFacts() const {
    return {.hasCurrent = hasCurrent(), .appliedId = appliedId(), .amount = amount()};
}

const Preset* PresetPanelState::find(const QString& id) const {
    if (!m_presetUse) return nullptr;
    for (const Preset& preset : m_presetUse->presets())
        if (text(preset.id.string()) == id) return &preset;
    return nullptr;
}

QVariantList PresetPanelState::grouped() const {
    QVariantList list;
    if (!m_presetUse) return list;
    const std::optional<Uuid> onShoot = m_importer ? m_importer->importSettings().presetID : std::nullopt;
    for (const GroupInfo& info : kGroups) {
        QVariantList rows;
        for (const Preset& preset : m_presetUse->presets()) {
            if (!contains(info.group, preset)) continue;
            const QString name =
                preset.builtIn ? QCoreApplication::translate("Velmora", preset.name.c_str()) : text(preset.name);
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
        if (rows.isEmpty() && info.group != PresetGroup::Mine) continue;
        list.append(QVariantMap{{QStringLiteral("title"), text(title(info.group))},
                                {QStringLiteral("icon"), QString::fromLatin1(info.icon)},
                                {QStringLiteral("mine"), info.group == PresetGroup::Mine},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

QString PresetPanelState::appliedId() const {
    const PhotoRef photo = current();
    return photo && photo->presetID ? text(photo->presetID->string()) : QString();
}

bool PresetPanelState::hasCurrent() const { return current() != nullptr; }

bool PresetPanelState::presetApplied() const {
    const PhotoRef photo = current();
    return photo && photo->presetID;
}

double PresetPanelState::amount() const { return m_presetUse ? m_presetUse->presetAmountPercent() : 100; }

// An expired session still names its account: only checking and signed out count as out.
bool PresetPanelState::signedIn() const { return m_auth && m_auth->status() == AuthManager::Status::SignedIn; }

bool PresetPanelState::syncing() const { return m_sync && m_sync->syncing(); }

QString PresetPanelState::accountNote() const {
    if (!signedIn()) return tr("Đăng nhập để lưu preset vào tài khoản, dùng trên mọi máy");
    if (m_sync && m_sync->note()) return text(*m_sync->note());
    return tr("Lưu vào tài khoản %1").arg(m_auth->email());
}

void PresetPanelState::syncNow() {
    if (!m_sync || !signedIn() || m_sync->syncing()) return;
    [[maybe_unused]] auto task = m_sync->syncPresets();  // runs on; its outcome is the sync's note
}

void PresetPanelState::apply(const QString& id) {
    if (const Preset* preset = find(id)) m_presetUse->apply(*preset);
}

void PresetPanelState::removePreset() {
    if (m_presetUse) m_presetUse->removePreset();
}

void PresetPanelState::setAmount(double percent) {
    if (m_presetUse && std::isfinite(percent)) m_presetUse->setPresetAmountPercent(std::clamp(percent, 0.0, 100.0));
}

void PresetPanelState::save(const QString& typed) {
    if (!m_presetUse) return;
    m_presetUse->saveCurrentAsPreset(savedName(typed, qsizetype(m_presetUse->presets().size())).toStdString());
}

void PresetPanelState::rename(const QString& id, const QString& name) {
    if (const Preset* preset = find(id)) m_presetUse->renamePreset(*preset, name.toStdString());
}

void PresetPanelState::update(const QString& id) {
    if (const Preset* preset = find(id)) m_presetUse->updatePreset(*preset);
}

void PresetPanelState::deleteAsking(const QString& id) {
    if (const Preset* preset = find(id)) m_presetUse->deletePresetAsking(*preset);
}

void PresetPanelState::importFiles() {
    if (m_presetUse) m_presetUse->chooseAndImportPresets({"xmp"});
}

void PresetPanelState::showCommunity(CommunityStart start) {
    if (start == m_community) return;
    m_community = std::move(start);
    Q_EMIT communityChanged();
}

void PresetPanelState::browseCommunity() { showCommunity(CommunityStart::browse()); }

void PresetPanelState::share(const QString& id) { showCommunity(CommunityStart::share(id)); }

void PresetPanelState::closeCommunity() { showCommunity({}); }

void PresetPanelState::beginDrag() {
    if (m_rendering) m_rendering->sliderBegan();
}

void PresetPanelState::endDrag() {
    if (m_rendering) m_rendering->sliderEnded();
}

}  // namespace velmora::ui
