#pragma once

#include "edit/Preset.h"

#include <qcoro/qcorotask.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The LUT files user presets use, (id, name) in list order, each id once under the name of the
// first preset that uses it. Ids not of the LUT store's own form are left out: they would name
// files outside the store and paths on the service.
std::vector<std::pair<std::string, std::string>> lutsInUse(const std::vector<Preset>& presets);

// After a successful preset sync: uploads the LUT files in use that this machine has and the
// account lacks, and fetches those the account has and this machine lacks. Silent: any failure
// only skips its LUT (or, for the list, the whole step). A fetched file is kept only when its
// text is a LUT whose id is the one asked for. True when the store gained a file.
QCoro::Task<bool> syncPresetLUTs(std::vector<std::pair<std::string, std::string>> luts, std::string token);

}  // namespace velmora
