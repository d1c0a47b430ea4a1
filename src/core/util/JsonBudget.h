#pragma once

// The parse of documents whose size alone does not bound their memory: a service reply, a feed.

#include "util/Json.h"

#include <cstddef>
#include <string_view>

namespace velmora::json {

// json::parse, also refusing while it parses a document of more than `maxElements` values
// (objects, arrays, texts, numbers, ...): memory grows with the values, not the bytes ("{}" is two
// bytes of text and some eighty of memory), so a size cap alone does not bound it.
Result<Json> parse(std::string_view text, std::size_t maxElements);

}  // namespace velmora::json
