/*
 * Collects the LUTs on offer, each ID once, and puts a chosen one into a photo's settings.
 * Built-in LUTs come first, then presets that were imported or downloaded for their LUT, then LUTs
 * found inside other presets.
 */
#include "library/LUTChoices.h"

#include "edit/LUTStore.h"

#include <set>
#include <string>

namespace velmora {
namespace {

// Settings neutral apart from their LUT.
bool lutOnly(const EditSettings& settings) {
    // A true result therefore implies a LUT, which lets lutChoices dereference it without a check.
    if (!settings.basic.extra.lut) return false;
    BasicAdjustments rest = settings.basic;
    rest.extra.lut.reset();
    return rest == BasicAdjustments{};
}

}  // namespace

LUTGroup groupOf(const LUTChoice& choice) {
    // The order of the tests matters: a choice without an imported preset has no source to look
    // at.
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
    for (const Preset& preset : presets) {
        const auto& source = preset.settings.presetSource;
        if (preset.builtIn || (source != "imported" && source != "community") || !lutOnly(preset.settings)) continue;
        const LUTRef& ref = *preset.settings.basic.extra.lut;
        if (offered.insert(ref.id).second) choices.push_back({ref, preset, false});
    }
    // Presets already used above drop out here by their ID. These LUTs start at 100, whatever
    // amount the preset holds.
    const auto others = [&](const Preset& preset) {
        const auto& lut = preset.settings.basic.extra.lut;
        if (!lut || offered.contains(lut->id) || !LUTStore::isValidId(lut->id) || !store.has(lut->id)) return;
        offered.insert(lut->id);
        choices.push_back({LUTRef{lut->id, lut->name, 100}, std::nullopt, false});
    };
    for (const Preset& preset : presets) others(preset);
    return choices;
}

EditSettings withLUT(EditSettings settings, const std::optional<LUTRef>& lut) {
    auto& stored = settings.basic.extra.lut;
    if (!lut) {
        stored.reset();
        return settings;
    }
    // The photo's amount survives a change of LUT: with 40 stored, the new one also gets 40. The
    // amount in `lut` is not used.
    const double amount = stored ? stored->amount : 100;
    stored = LUTRef{lut->id, lut->name, amount};
    return settings;
}

}  // namespace velmora
