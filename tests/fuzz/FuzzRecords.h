#pragma once

// The check every record reader shares: arbitrary text either fails to decode or gives a record
// that encodes again (finite numbers, valid text), so nothing it read can poison a later save.

#include "util/Json.h"

#include <string_view>

namespace velmora::fuzz {

template <class T>
void decodesAndEncodes(std::string_view text) {
    if (const auto record = json::decode<T>(text))
        if (!json::encode(*record)) __builtin_trap();
}

}  // namespace velmora::fuzz
