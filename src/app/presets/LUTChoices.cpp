/*
 * Gathers the LUTs on offer from the shipped list and the user's presets, sorts them into panel
 * groups, and puts a chosen one into a photo's settings. The list is built in three passes that
 * share one set of ids, so an earlier source wins over a later one. Applying goes through
 * withLUT(), which changes only the LUT entry of the settings.
 */
#include "presets/LUTChoices.h"

#include "edit/LUTStore.h"
#include "edit/Preset.h"
#include "library/Editing.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <set>
#include <string>

namespace velmora {

std::string_view rawValue(LUTGroup group) {
    switch (group) {
    case LUTGroup::BuiltIn: return "builtIn";
    case LUTGroup::Imported: return "imported";
    case LUTGroup::Downloaded: return "downloaded";
    case LUTGroup::InPreset: return "inPreset";
    }
    return {};
}

// LUT files the user imported count as the user's own: the same title as the own preset group.
const char* titleKey(LUTGroup group) {
    // The macro only marks the text for translation; the lookup happens in title().
    switch (group) {
    case LUTGroup::BuiltIn: return QT_TRANSLATE_NOOP("Velmora", "Có sẵn");
    case LUTGroup::Imported: return QT_TRANSLATE_NOOP("Velmora", "Của tôi");
    case LUTGroup::Downloaded: return QT_TRANSLATE_NOOP("Velmora", "Đã tải về");
    case LUTGroup::InPreset: return QT_TRANSLATE_NOOP("Velmora", "Trong preset");
    }
    return "";
}

std::string title(LUTGroup group) { return localized(titleKey(group)); }

LUTGroup groupOf(const LUTChoice& choice) {
    // Tested first, because a shipped LUT has no preset either and would otherwise count as found
    // inside one.
    if (choice.builtIn) return LUTGroup::BuiltIn;
    if (!choice.imported) return LUTGroup::InPreset;
    return choice.imported->settings.presetSource == "community" ? LUTGroup::Downloaded : LUTGroup::Imported;
}

std::vector<LUTChoice> lutChoices(const std::vector<LUTRef>& builtIns, const std::vector<Preset>& presets,
                                  LUTStore& store) {
    std::vector<LUTChoice> choices;
    std::set<std::string> offered;
    for (const LUTRef& ref : builtIns)
        if (offered.insert(ref.id).second) choices.push_back({ref, std::nullopt, true});
    const auto lutOf = [](const Preset& preset) {
        auto lut = preset.importedLUT();
        return lut ? lut : preset.downloadedLUT();
    };
    for (const Preset& preset : presets)
        if (const auto lut = lutOf(preset); lut && offered.insert(lut->id).second)
            choices.push_back({*lut, preset, false});
    for (const Preset& preset : presets) {
        const auto& lut = preset.settings.basic.extra.lut;
        // Presets handled by the pass above are skipped. The store is asked last, and only about
        // valid ids not yet offered.
        if (!lut || lutOf(preset) || offered.contains(lut->id) || !LUTStore::isValidId(lut->id) || !store.has(lut->id))
            continue;
        // Marked only once accepted, so a rejected id never enters the set.
        offered.insert(lut->id);
        // The preset's own strength is not taken over: a LUT used at 40 there is offered at 100.
        choices.push_back({LUTRef{lut->id, lut->name, 100}, std::nullopt, false});
    }
    return choices;
}

EditSettings withLUT(EditSettings settings, const std::optional<LUTRef>& lut) {
    auto& stored = settings.basic.extra.lut;
    if (!lut) {
        stored.reset();
        return settings;
    }
    // Read before the entry is overwritten; the amount in the given reference is ignored. A photo
    // at 60 keeps 60 with the new LUT, but after a removal the next LUT starts at 100.
    const double amount = stored ? stored->amount : 100;
    stored = LUTRef{lut->id, lut->name, amount};
    return settings;
}

void applyLUT(const SelectionState& selection, Editing& editing, const std::optional<LUTRef>& lut) {
    const PhotoRef photo = selection.current();
    if (!photo) return;
    editing.setSettings(withLUT(photo->settings(), lut), photo);
}

}  // namespace velmora
