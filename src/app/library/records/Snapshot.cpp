/*
 * Converts Snapshot to and from JSON through the field list it declares.
 */
#include "library/Snapshot.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const Snapshot& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, Snapshot& s) { json::readFields(j, s); }

}  // namespace velmora
