// Copy, paste and sync of settings parts, and the document rules of applying a preset.
#include "library/PresetUse.h"

#include "library/Library.h"
#include "library/Navigation.h"
#include "library/SelectionState.h"

#include "util/KeyNames.h"
#include "util/Localized.h"

namespace velmora {

// An empty set of parts returns before the clipboard is written, so an earlier copy survives.
void PresetUse::copySettings(const std::set<SettingsPart>& parts) {
    const PhotoRef item = m_library.selectionState()->current();
    if (!item || parts.empty()) return;
    // The whole document is stored beside the chosen parts; the choice takes effect in
    // pasteSettings, when merged runs. The photo's id goes along so that a paste can leave the
    // source out.
    m_clipboard.set({item->settings(), parts, item->id});
    m_library.navigation()->setLastMessage(
        localized(QT_TRANSLATE_NOOP("Velmora", "Đã sao chép: %@ — chọn ảnh rồi %@ để dán"),
                  {settingsParts::describe(parts), shortcutName("Ctrl+V")}));
}

void PresetUse::pasteSettings() {
    // The result has two layers: an error when the content could not be read, and inside a good
    // result an empty optional when nothing was copied. Each has its own message, so the error
    // must be ruled out before the value is opened.
    const auto read = m_clipboard.entry();
    if (!read) {
        // Settings from elsewhere that do not read: said so, and nothing is applied.
        m_library.navigation()->setLastMessage(localized(
            QT_TRANSLATE_NOOP("Velmora", "Không dán được chỉnh sửa đã sao chép: %@"), {read.error().message}));
        return;
    }
    const auto& entry = *read;
    if (!entry) {
        m_library.navigation()->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Chưa sao chép chỉnh sửa nào — mở một ảnh rồi bấm %@"),
                      {shortcutName("Ctrl+C")}));
        return;
    }
    std::vector<PhotoRef> receivers = m_library.selectionState()->targets();
    // The source is dropped by id, so a paste onto the source alone ends in the message below
    // instead of an edit.
    std::erase_if(receivers, [&](const PhotoRef& item) { return item->id == entry->sourceID; });
    if (receivers.empty()) {
        m_library.navigation()->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh khác để dán chỉnh sửa vào")));
        return;
    }
    // Merging is done per receiver, with that photo's own settings as the base, so parts that were
    // not copied keep their separate values.
    for (const PhotoRef& item : receivers)
        m_library.setSettings(settingsParts::merged(entry->settings, entry->parts, item->settings()), item, true);
    m_library.navigation()->setLastMessage(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã dán (%@) cho %n ảnh"),
                                                          receivers.size(), {settingsParts::describe(entry->parts)}));
}

// Takes its source from syncSource, which prefers the selection anchor to the current photo, and
// does not touch the clipboard.
void PresetUse::sync(const std::set<SettingsPart>& parts, const std::vector<PhotoRef>& photos) {
    const PhotoRef source = m_library.selectionState()->syncSource();
    if (!source || parts.empty()) return;
    const EditSettings settings = source->settings();
    std::size_t count = 0;
    for (const PhotoRef& item : photos) {
        // The source may be in the list; it is neither edited nor counted. Five photos including
        // the source report 4.
        if (item->id == source->id) continue;
        m_library.setSettings(settingsParts::merged(settings, parts, item->settings()), item, true);
        ++count;
    }
    m_library.navigation()->setLastMessage(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã đồng bộ %@ cho %n ảnh"),
                                                          count, {settingsParts::describe(parts)}));
}

// Only computes the resulting document; the photo is left unchanged, and no preset strength enters
// here.
EditSettings PresetUse::settingsApplying(const Preset& preset, const PhotoItem& photo) const {
    const EditSettings& current = photo.settings();
    if (preset.colorOnly()) {
        EditSettings result = current;
        // The whole basic block is replaced first, then the photo's own raw temperature and tint
        // are put back; in the other order the block copy would overwrite them. Everything outside
        // basic stays the photo's.
        result.basic = preset.settings.basic;
        result.basic.rawTemperature = current.basic.rawTemperature;
        result.basic.rawTint = current.basic.rawTint;
        return result;
    }
    EditSettings result = preset.settings;
    // A background picture is a path on the machine where the preset was made: only a preset
    // made here may bring one; one that came from elsewhere keeps the photo's.
    if (!result.background.imagePath || preset.fromElsewhere())
        result.background.imagePath = current.background.imagePath;
    // The result started as the preset's document, so crop and manual have to be restored from the
    // photo, or applying a preset would replace them.
    result.crop = current.crop;
    result.manual = current.manual;
    return settingsParts::keepingTags(std::move(result), current);
}

// Goes back to the settings stored in presetBefore, but keeps the photo's present crop and manual,
// so changes to those two made since then survive. Without both a preset id and stored settings,
// the present settings come back as they are.
EditSettings PresetUse::settingsWithoutPreset(const PhotoItem& photo) const {
    if (!photo.presetID || !photo.presetBefore) return photo.settings();
    EditSettings result = photo.presetBefore->get();
    result.crop = photo.settings().crop;
    result.manual = photo.settings().manual;
    return settingsParts::keepingTags(std::move(result), photo.settings());
}

}  // namespace velmora
