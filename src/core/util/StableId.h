#pragma once

#include "util/Json.h"
#include "util/Uuid.h"

#include <cstddef>

namespace velmora::json {

// The identifier of a list element stored without one: a name-based UUID of the element's
// position and JSON text. Equality is the application's change test, so the same JSON must
// decode to equal records; a fresh random id on every read would mark old documents as edited.
Uuid stableId(const Json& element, std::size_t index);

}  // namespace velmora::json
