/*
 * Codes a LUT reference through the field list in LUTRef::forEachField.
 */
#include "edit/LUTRef.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const LUTRef& r) { json::writeFields(j, r); }

void from_json(const json::Json& j, LUTRef& r) { json::readFields(j, r); }

}  // namespace velmora
