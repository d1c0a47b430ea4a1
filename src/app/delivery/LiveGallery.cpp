/*
 * Converts a LiveGallery to and from JSON through the shared field helpers.
 */
#include "delivery/LiveGallery.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const LiveGallery& g) { json::writeFields(j, g); }

void from_json(const json::Json& j, LiveGallery& g) { json::readFields(j, g); }

}  // namespace velmora
