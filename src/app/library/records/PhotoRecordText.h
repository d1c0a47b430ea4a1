#pragma once

#include "library/PhotoRecord.h"
#include "util/Error.h"

#include <string>

namespace velmora {

// The compact JSON of a photo record, as json::encode writes it (keys in order, absent optionals
// left out), except that an edit document still held as its stored text is put in as that text:
// a rating change of a photo read from the catalog neither decodes nor re-parses its documents.
// Non-finite numbers fail as with json::encode (or write null inside json::ReplacingNonFinite).
Result<std::string> encodePhotoRecord(const PhotoRecord& record);

}  // namespace velmora
