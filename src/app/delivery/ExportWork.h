#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// What an export's work holds in memory, estimated before its render from what the photo already
// knows, and the bound the renders of a queue keep to together.
namespace ExportWork {

// The resident bytes of one photo's export at its high: `pixels` at the export's size (0 when not
// known: a camera frame is assumed), with `faces` retouched when `retouchesFaces`.
std::size_t renderBytes(double pixels, std::size_t faces, bool retouchesFaces);

// What the renders under way and the loads beside them may hold together on a machine of
// `machineBytes`: an eighth of it, from 1 GB to 2 GB, so that two plain photos and the one made
// ahead overlap, while a group portrait's retouch runs alone.
std::size_t budgetFor(std::int64_t machineBytes);

}  // namespace ExportWork

}  // namespace velmora
