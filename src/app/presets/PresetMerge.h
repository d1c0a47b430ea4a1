#pragma once

#include "edit/Preset.h"
#include "presets/PresetRecords.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Deletion times of user presets the account has not taken yet: upper-case id → ms since 1970.
using PresetTombstones = std::map<std::string, double>;

// What one merge of the account's presets into the local list leaves to do.
struct PresetMergeOutcome {
    std::vector<Preset> uploads;                            // in order, as they were when listed
    std::vector<std::pair<std::string, double>> deletions;  // (key, tombstone time) to send
    // Tombstones the account settled, with the time they held when read: removed at the end of a
    // successful run unless they changed meanwhile.
    PresetTombstones settled;
    bool presetsChanged = false;
};

// Merges the account's records into the user presets of `presets` (built-in ones never take
// part): the later change wins, equal times change nothing, a deletion is newer than an edit of
// the same or an earlier time. Presets the account lacks are uploaded; tombstones it lacks are
// sent as deletions. Records with a malformed id or without settings never make a local preset.
PresetMergeOutcome mergePresets(std::vector<Preset>& presets, const std::vector<RemotePreset>& remote,
                                const PresetTombstones& tombstones);

// Upper-case text of a preset id, the key of tombstones and remote records.
std::string presetKey(std::string_view id);
// The body that uploads a preset.
PresetUpload uploadOf(const Preset& preset);

}  // namespace velmora
