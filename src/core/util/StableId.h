#pragma once

#include "util/Json.h"
#include "util/Uuid.h"

#include <cstddef>

namespace velmora::json {

// The id of a list element stored without one: derived from its position and content, so the
// same JSON always decodes to equal documents (a fresh random id would make an unchanged
// document differ from itself on every load).
Uuid stableId(const Json& element, std::size_t index);

}  // namespace velmora::json
