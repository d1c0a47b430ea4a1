#include "library/PhotoRecord.h"

namespace velmora {

void to_json(json::Json& j, const PhotoRecord& r) {
    json::write(j, "id", r.id);
    json::write(j, "path", r.path);
    json::write(j, "settings", r.settings);
    json::write(j, "rating", r.rating);
    json::write(j, "flag", r.flag);
    json::write(j, "label", r.label);
    json::write(j, "keywords", r.keywords);
    json::write(j, "added", r.added);
    json::write(j, "fromCamera", r.fromCamera);
    json::write(j, "exported", r.exported);
    json::write(j, "meta", r.meta);
    json::write(j, "importBatch", r.importBatch);
    json::write(j, "copyOf", r.copyOf);
    json::write(j, "copyNumber", r.copyNumber);
    json::write(j, "snapshots", r.snapshots);
    json::write(j, "presetID", r.presetID);
    json::write(j, "presetBefore", r.presetBefore);
    json::write(j, "presetAmount", r.presetAmount);
}

void from_json(const json::Json& j, PhotoRecord& r) {
    json::requireObject(j);
    json::require(j, "id", r.id);
    json::require(j, "path", r.path);
    json::require(j, "settings", r.settings);
    json::require(j, "rating", r.rating);
    json::require(j, "flag", r.flag);
    json::require(j, "label", r.label);
    json::require(j, "keywords", r.keywords);
    json::require(j, "added", r.added);
    json::require(j, "fromCamera", r.fromCamera);
    json::require(j, "exported", r.exported);
    json::require(j, "meta", r.meta);
    json::require(j, "importBatch", r.importBatch);
    json::require(j, "copyOf", r.copyOf);
    json::require(j, "copyNumber", r.copyNumber);
    json::require(j, "snapshots", r.snapshots);
    json::require(j, "presetID", r.presetID);
    json::require(j, "presetBefore", r.presetBefore);
    json::require(j, "presetAmount", r.presetAmount);
}

}  // namespace velmora
