/*
 * Lets the user share either the current photo's edits or one of their own presets, and supplies
 * the base form with matching settings, render key and payload. An empty m_source stands for the
 * photo; anything else is a preset id in upper case. The source is picked in the constructor and
 * later through choose, and both fill in the preset's name as title and then call sourceChanged.
 * The list of sources is rebuilt on each read, so changes to the presets or the selection only
 * need to be signalled.
 */
#include "community/CommunityShareState.h"

#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "presets/SharedPayloads.h"
#include "util/Localized.h"

#include <QVariantMap>

namespace velmora::ui {
namespace {

// Ids are compared as text, so both sides have to be upper case: "ab12" from a caller would
// otherwise miss "AB12".
QString idText(const Uuid& id) { return QString::fromStdString(id.string()).toUpper(); }

}  // namespace

CommunityShareState::CommunityShareState(CommunityFormContext context, const QString& initialPreset, QObject* parent)
    : CommunityShareForm(std::move(context), parent) {
    const CommunityParts& parts = m_context.parts;
    // A given preset wins. Without one, the first preset that is not built in is taken only when
    // no photo is selected; in all other cases the source stays empty, meaning the photo.
    if (!initialPreset.isEmpty()) {
        m_source = initialPreset.toUpper();
    } else if (parts.presets && parts.selection && !parts.selection->current()) {
        for (const Preset& p : parts.presets->presets())
            if (!p.builtIn) {
                m_source = idText(p.id);
                break;
            }
    }
    if (const Preset* chosen = preset(m_source)) setTitle(QString::fromStdString(chosen->name));
    // The rows depend on both: presets add or remove entries, and the first row's title names the
    // selected photo.
    if (parts.presets) connect(parts.presets, &PresetUse::presetsChanged, this, &CommunityShareState::sourcesChanged);
    if (parts.selection)
        connect(parts.selection, &SelectionState::currentIDChanged, this, &CommunityShareState::sourcesChanged);
    // Starts the first preview here and not in the base constructor, where the virtual renderKey
    // and settings could not yet reach this class.
    sourceChanged();
}

// Gives null for an empty id, a missing PresetUse or a preset no longer in the list. The pointer
// leads into that list, so use it before the list can change.
const Preset* CommunityShareState::preset(const QString& id) const {
    const PresetUse* presets = m_context.parts.presets;
    if (id.isEmpty() || !presets) return nullptr;
    for (const Preset& p : presets->presets())
        if (idText(p.id) == id) return &p;
    return nullptr;
}

void CommunityShareState::choose(const QString& source) {
    const QString id = source.toUpper();
    if (id == m_source) return;
    m_source = id;
    // Going back to the photo finds no preset, so the title typed or filled in before is kept.
    if (const Preset* chosen = preset(id)) setTitle(QString::fromStdString(chosen->name));
    Q_EMIT sourceChosen();
    sourceChanged();
}

QVariantList CommunityShareState::sources() const {
    const CommunityParts& parts = m_context.parts;
    const PhotoRef photo = parts.selection ? parts.selection->current() : nullptr;
    QVariantList rows;
    // The photo row comes first and is there even without a photo; its empty value is what choose
    // stores as "the photo".
    rows.append(QVariantMap{
        {QStringLiteral("value"), QString()},
        {QStringLiteral("title"),
         photo ? QString::fromStdString(
                     localized(QT_TRANSLATE_NOOP("Velmora", "Chỉnh sửa của ảnh đang chọn (%@)"), {photo->name()}))
               : QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đang chọn (chưa chọn ảnh)")))}});
    if (!parts.presets) return rows;
    for (const Preset& p : parts.presets->presets())
        if (!p.builtIn)
            rows.append(
                QVariantMap{{QStringLiteral("value"), idText(p.id)},
                            {QStringLiteral("title"),
                             QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Preset: %@"), {p.name}))}});
    return rows;
}

std::optional<EditSettings> CommunityShareState::settings() const {
    if (m_source.isEmpty()) {
        const PhotoRef photo = m_context.parts.selection ? m_context.parts.selection->current() : nullptr;
        if (!photo) return std::nullopt;
        return photo->settings();
    }
    // Looked up by id each time, so a preset edited since it was chosen is shared as it is now,
    // and a deleted one leaves nothing to share.
    if (const Preset* chosen = preset(m_source)) return chosen->settings;
    return std::nullopt;
}

// The photo's id counts for a preset source too, because the preset is previewed on that photo.
// For the photo itself with the preview on, the key reads "photo-", the id, then "-true".
QString CommunityShareState::renderKey() const {
    const PhotoRef photo = m_context.parts.selection ? m_context.parts.selection->current() : nullptr;
    return (m_source.isEmpty() ? QStringLiteral("photo") : m_source) + u'-' + (photo ? idText(photo->id) : QString()) +
           u'-' + (includePreview() ? QStringLiteral("true") : QStringLiteral("false"));
}

// The error is a sentence for the user, since shareNow puts it straight into the form's error
// line.
tl::expected<std::string, std::string> CommunityShareState::payload(const std::string& name,
                                                                    const EditSettings& settings) const {
    auto made = SharedPresetPayload::make(name, settings);
    if (!made) return tl::unexpected(made.error().text());
    auto text = json::encode(*made);
    if (!text) return tl::unexpected(localized(QT_TRANSLATE_NOOP("Velmora", "Dữ liệu từ máy chủ không hợp lệ.")));
    return *text;
}

}  // namespace velmora::ui
