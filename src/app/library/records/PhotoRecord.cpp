/*
 * Converts PhotoRecord to and from JSON, both ways driven by its forEachField list.
 */
#include "library/PhotoRecord.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const PhotoRecord& r) { json::writeFields(j, r); }

void from_json(const json::Json& j, PhotoRecord& r) { json::readFields(j, r); }

}  // namespace velmora
