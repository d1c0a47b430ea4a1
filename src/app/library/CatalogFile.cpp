/*
 * Maps the catalog and the legacy session file to and from JSON, key by key. Each to_json and its
 * from_json must use the same key names, since the one reads what the other wrote.
 */
#include "library/CatalogFile.h"

namespace velmora {

// CatalogEncoder writes these keys by its own list, so a key added or renamed here must follow
// there.
void to_json(json::Json& j, const CatalogFile& c) {
    json::write(j, "version", c.version);
    json::write(j, "photos", c.photos);
    json::write(j, "albums", c.albums);
    json::write(j, "folders", c.folders);
    json::write(j, "activeSessionID", c.activeSessionID);
    json::write(j, "lastImportBatch", c.lastImportBatch);
    json::write(j, "projectsMigrated", c.projectsMigrated);
    json::write(j, "trash", c.trash);
}

// Takes the photos as one value. CatalogReader goes field by field instead, so that it can leave
// out a single unreadable record.
void from_json(const json::Json& j, CatalogFile& c) {
    json::requireObject(j);
    json::require(j, "version", c.version);
    json::require(j, "photos", c.photos);
    json::require(j, "albums", c.albums);
    json::require(j, "folders", c.folders);
    json::require(j, "activeSessionID", c.activeSessionID);
    json::require(j, "lastImportBatch", c.lastImportBatch);
    json::require(j, "projectsMigrated", c.projectsMigrated);
    json::require(j, "trash", c.trash);
}

void to_json(json::Json& j, const LegacySessionFile::Photo& p) {
    json::write(j, "path", p.path);
    json::write(j, "settings", p.settings);
    json::write(j, "rating", p.rating);
    json::write(j, "fromCamera", p.fromCamera);
}

// The object check comes first, before any key is looked up.
void from_json(const json::Json& j, LegacySessionFile::Photo& p) {
    json::requireObject(j);
    json::require(j, "path", p.path);
    json::require(j, "settings", p.settings);
    json::require(j, "rating", p.rating);
    json::require(j, "fromCamera", p.fromCamera);
}

void to_json(json::Json& j, const LegacySessionFile& f) {
    json::write(j, "name", f.name);
    json::write(j, "photos", f.photos);
}

void from_json(const json::Json& j, LegacySessionFile& f) {
    json::requireObject(j);
    json::require(j, "name", f.name);
    json::require(j, "photos", f.photos);
}

}  // namespace velmora
