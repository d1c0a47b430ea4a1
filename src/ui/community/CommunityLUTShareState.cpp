/*
 * Offers the user's own imported LUTs for sharing and turns the chosen one into settings and a
 * JSON payload for the base form. The constructor starts loading the choices, which are built off
 * the main thread and arrive in setChoices; until then there is no source and nothing to share.
 * The source id is the central state: chosen() looks it up in m_mine, and the settings, payload
 * and title follow from that. Each change of source ends in the base's sourceChanged, which
 * renders the preview again if the key differs.
 */
#include "community/CommunityLUTShareState.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "presets/SharedPayloads.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"

#include <QVariantMap>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

QString displayName(const LUTChoice& choice) {
    return QString::fromStdString(choice.imported ? choice.imported->name : choice.ref.name);
}

}  // namespace

CommunityLUTShareState::CommunityLUTShareState(CommunityFormContext context, const QString& initialLUT, QObject* parent)
    : CommunityShareForm(std::move(context), parent), m_initial(initialLUT) {
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle.
    [[maybe_unused]] auto task = loadChoices();
}

// Leaves out shipped LUTs, choices without an imported preset and those whose preset came from the
// community, so downloaded work is not offered for sharing again.
std::vector<LUTChoice> CommunityLUTShareState::own(const std::vector<LUTChoice>& choices) {
    std::vector<LUTChoice> mine;
    for (const LUTChoice& choice : choices)
        if (!choice.builtIn && choice.imported && choice.imported->settings.presetSource != "community")
            mine.push_back(choice);
    return mine;
}

QCoro::Task<> CommunityLUTShareState::loadChoices() {
    // The presets are copied here, on the calling thread, so the worker never touches PresetUse.
    std::vector<Preset> presets = m_context.parts.presets ? m_context.parts.presets->presets() : std::vector<Preset>{};
    QPointer<CommunityLUTShareState> self(this);
    auto future = offMainThread([presets = std::move(presets)] {
        return lutChoices(BuiltInLUTs::refs(), presets, LUTStore::shared());  // reads the store's files
    });
    auto choices = co_await std::move(future);
    if (self) setChoices(std::move(choices));
}

// The initial id is taken only if it is among the user's own LUTs; otherwise the source stays
// empty and the title is cleared. m_loaded is set before choicesChanged, so a view that sees an
// empty list can tell "none" from "not loaded yet".
void CommunityLUTShareState::setChoices(std::vector<LUTChoice> choices) {
    m_mine = own(choices);
    m_loaded = true;
    m_source.clear();
    for (const LUTChoice& choice : m_mine)
        if (!m_initial.isEmpty() && QString::fromStdString(choice.ref.id) == m_initial) m_source = m_initial;
    const LUTChoice* picked = chosen();
    setTitle(picked ? displayName(*picked) : QString());
    Q_EMIT choicesChanged();
    Q_EMIT sourceChosen();
    sourceChanged();
}

// Points into m_mine, so the result is invalid once setChoices replaces that list; use it at once.
const LUTChoice* CommunityLUTShareState::chosen() const {
    if (m_source.isEmpty()) return nullptr;
    for (const LUTChoice& choice : m_mine)
        if (QString::fromStdString(choice.ref.id) == m_source) return &choice;
    return nullptr;
}

// An id that is not in the list is still stored, but the title stays and settings() then gives
// nothing, which turns canShare off.
void CommunityLUTShareState::choose(const QString& source) {
    if (source == m_source) return;
    m_source = source;
    if (const LUTChoice* picked = chosen()) setTitle(displayName(*picked));
    Q_EMIT sourceChosen();
    sourceChanged();
}

QVariantList CommunityLUTShareState::choices() const {
    QVariantList rows;
    for (const LUTChoice& choice : m_mine)
        rows.append(QVariantMap{{QStringLiteral("value"), QString::fromStdString(choice.ref.id)},
                                {QStringLiteral("title"), displayName(choice)}});
    return rows;
}

std::optional<EditSettings> CommunityLUTShareState::settings() const {
    const LUTChoice* picked = chosen();
    if (!picked) return std::nullopt;
    EditSettings settings = EditSettings::neutral();  // the LUT alone on the photo as imported
    settings.basic.extra.lut = LUTRef{picked->ref.id, picked->ref.name, 100};
    return settings;
}

// With source "abc", no photo and the preview on, the key is "abc--true". The photo is part of it
// because the LUT is previewed on that photo.
QString CommunityLUTShareState::renderKey() const {
    const PhotoRef photo = m_context.parts.selection ? m_context.parts.selection->current() : nullptr;
    return m_source + u'-' + (photo ? QString::fromStdString(photo->id.string()) : QString()) + u'-' +
           (includePreview() ? QStringLiteral("true") : QStringLiteral("false"));
}

tl::expected<std::string, std::string> CommunityLUTShareState::payload(const std::string& name,
                                                                       const EditSettings&) const {
    const LUTChoice* picked = chosen();
    if (!picked) return tl::unexpected(std::string());
    // The shared reference keeps the LUT's id but carries the typed title as its name.
    auto made = SharedLUTPayload::make(LUTRef{picked->ref.id, name, 100});
    if (!made) return tl::unexpected(made.error().text());
    auto text = json::encode(*made);
    if (!text) return tl::unexpected(localized(QT_TRANSLATE_NOOP("Velmora", "Dữ liệu từ máy chủ không hợp lệ.")));
    return *text;
}

}  // namespace velmora::ui
