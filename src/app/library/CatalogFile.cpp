#include "library/CatalogFile.h"

namespace velmora {
namespace {

// Reads the array under `key` element by element into `out`; unreadable elements are named in
// `skipped`. A missing key or one that is not an array fails (unless `optional`).
template <class T>
void readEach(const json::Json& j, std::string_view key, std::vector<T>& out, std::vector<std::string>& skipped,
              bool optional = false) {
    const json::Json* array = json::member(j, key);
    if (!array || array->is_null()) {
        if (optional) return;
        throw json::ReadError("missing key \"" + std::string(key) + "\"");
    }
    if (!array->is_array()) throw json::ReadError("unreadable key \"" + std::string(key) + "\"");
    out.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        const json::Json& element = (*array)[i];
        T value{};
        try {
            json::requireObject(element);
            from_json(element, value);
        } catch (const json::ReadError& e) {
            std::string what = std::string(key) + "[" + std::to_string(i) + "]";
            if (const auto* id = element.is_object() ? json::member(element, "id") : nullptr; id && id->is_string())
                what += " " + id->get<std::string>();
            skipped.push_back(what + ": " + e.what());
            continue;
        }
        out.push_back(std::move(value));
    }
}

}  // namespace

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

Result<DecodedCatalog> decodeCatalog(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed) return tl::unexpected(parsed.error());
    const json::Json& j = *parsed;
    DecodedCatalog decoded;
    CatalogFile& c = decoded.file;
    try {
        json::requireObject(j);
        json::require(j, "version", c.version);
        readEach(j, "photos", c.photos, decoded.skipped);
        readEach(j, "albums", c.albums, decoded.skipped);
        readEach(j, "folders", c.folders, decoded.skipped);
        // A dangling reference to a record left out is harmless: nothing resolves them on reading.
        json::require(j, "activeSessionID", c.activeSessionID);
        json::require(j, "lastImportBatch", c.lastImportBatch);
        json::require(j, "projectsMigrated", c.projectsMigrated);
        std::vector<TrashEntry> trash;
        readEach(j, "trash", trash, decoded.skipped, true);
        if (const auto* present = json::member(j, "trash"); present && !present->is_null()) c.trash = std::move(trash);
    } catch (const json::ReadError& e) {
        return failure(std::string("Not a catalog: ") + e.what());
    }
    return decoded;
}

void to_json(json::Json& j, const LegacySessionFile::Photo& p) {
    json::write(j, "path", p.path);
    json::write(j, "settings", p.settings);
    json::write(j, "rating", p.rating);
    json::write(j, "fromCamera", p.fromCamera);
}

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
