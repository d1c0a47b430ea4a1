#pragma once

#include "edit/LUTRef.h"
#include "edit/Preset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Editing;
class LUTStore;
class SelectionState;

// One LUT on offer: shipped with the application, carried by a LUT-only user preset (`imported`),
// or found inside some other preset.
struct LUTChoice {
    LUTRef ref;
    std::optional<Preset> imported;
    bool builtIn = false;
};

// The groups of the LUT panel, in the order it shows them.
enum class LUTGroup { BuiltIn, Imported, Downloaded, InPreset };

std::string_view rawValue(LUTGroup group);  // "builtIn", "imported", "downloaded", "inPreset"
const char* titleKey(LUTGroup group);       // the Vietnamese title, the key of its translation
std::string title(LUTGroup group);
LUTGroup groupOf(const LUTChoice& choice);

// The LUTs on offer, each id once (the first wins): the shipped LUTs; the LUTs of user presets
// from a file or the community that change nothing else; then the LUT of every other preset,
// built-in ones included (the library's list holds them), whose cube the store holds (at full strength, no preset).
// Reads the store's files: call it off the GUI thread.
std::vector<LUTChoice> lutChoices(const std::vector<LUTRef>& builtIns, const std::vector<Preset>& presets,
                                  LUTStore& store);

// The photo's settings with that LUT at the strength of the LUT it had (100 without), or with
// no LUT.
EditSettings withLUT(EditSettings settings, const std::optional<LUTRef>& lut);

// The current photo's LUT, at the strength of the one it had (100 without), as one undo step;
// none removes it. Nothing without a current photo.
void applyLUT(const SelectionState& selection, Editing& editing, const std::optional<LUTRef>& lut);

}  // namespace velmora
