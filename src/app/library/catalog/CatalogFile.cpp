/*
 * Gives the JSON library the to_json and from_json hooks it finds by argument-dependent lookup,
 * for the catalog root and the older session file; each hands the whole object to the shared field
 * code.
 */
#include "library/CatalogFile.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const CatalogFile& c) { json::writeFields(j, c); }

void from_json(const json::Json& j, CatalogFile& c) { json::readFields(j, c); }

void to_json(json::Json& j, const LegacySessionFile::Photo& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, LegacySessionFile::Photo& p) { json::readFields(j, p); }

void to_json(json::Json& j, const LegacySessionFile& f) { json::writeFields(j, f); }

void from_json(const json::Json& j, LegacySessionFile& f) { json::readFields(j, f); }

}  // namespace velmora
