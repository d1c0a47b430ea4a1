/*
 * Hashes an element's index and dumped JSON under a fixed namespace; changing that namespace would
 * change the ids.
 */
#include "util/StableId.h"

#include <string>

namespace velmora::json {
namespace {

const Uuid kStableIdSpace = *Uuid::parse("5E0C1B7A-3D2F-4C8E-9A61-7F4B2D9E0C13");

}  // namespace

Uuid stableId(const Json& element, std::size_t index) {
    return Uuid::nameBased(kStableIdSpace, std::to_string(index) + ":" + element.dump());
}

}  // namespace velmora::json
