#include "library/CatalogFile.h"

namespace velmora {
namespace {

// "photos[3] E621E1F8-…: unreadable key "flag"": which record was left out, and why.
std::string leftOut(std::string_view key, std::size_t index, const json::Json& element, const char* why) {
    std::string what = std::string(key) + "[" + std::to_string(index) + "]";
    if (const auto* id = element.is_object() ? json::member(element, "id") : nullptr; id && id->is_string())
        what += " " + id->get<std::string>();
    return what + ": " + why;
}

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
            skipped.push_back(leftOut(key, i, element, e.what()));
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
    DecodedCatalog decoded;
    CatalogFile& c = decoded.file;
    // Photos are decoded one by one while parsing and dropped from the document at once, so a
    // large catalog never holds its whole photo list twice.
    std::string rootKey;
    bool inPhotos = false;
    std::size_t photoIndex = 0;
    const auto takePhoto = [&](const json::Json& element) {
        PhotoRecord& record = c.photos.emplace_back();  // decoded in place: records are large
        try {
            json::requireObject(element);
            from_json(element, record);
        } catch (const json::ReadError& e) {
            c.photos.pop_back();
            decoded.skipped.push_back(leftOut("photos", photoIndex, element, e.what()));
        }
        ++photoIndex;
    };
    // Every photo holds a "settings" key, so their count bounds the photos; reserving once spares
    // the list from growing (and touching fresh memory) again and again.
    std::size_t settingsKeys = 0;
    for (auto at = text.find("\"settings\":"); at != std::string_view::npos; at = text.find("\"settings\":", at + 1))
        ++settingsKeys;
    c.photos.reserve(settingsKeys);
    using Event = json::Json::parse_event_t;
    const json::Json::parser_callback_t callback = [&](int depth, Event event, json::Json& parsed) {
        if (depth == 1) {
            if (event == Event::key) rootKey = parsed.get<std::string>();
            if (event == Event::array_start) inPhotos = rootKey == "photos";
            if (event == Event::array_end) inPhotos = false;
            return true;
        }
        if (depth == 2 && inPhotos && (event == Event::object_end || event == Event::array_end || event == Event::value)) {
            takePhoto(parsed);
            return false;
        }
        return true;
    };
    json::Json j;
    try {
        j = json::Json::parse(text.begin(), text.end(), callback);
    } catch (const std::exception& e) {
        return failure(std::string("JSON parse failed: ") + e.what());
    }
    try {
        json::requireObject(j);
        json::require(j, "version", c.version);
        const json::Json* photos = json::member(j, "photos");
        if (!photos) throw json::ReadError("missing key \"photos\"");
        if (!photos->is_array()) throw json::ReadError("unreadable key \"photos\"");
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

namespace {

// `photo(i)` gives the i-th of `count` records.
template <class PhotoAt>
Result<std::string> encodeWith(const CatalogFile& c, std::size_t count, PhotoAt photo) {
    json::Json head = json::Json::object();
    try {
        json::write(head, "version", c.version);
        json::write(head, "albums", c.albums);
        json::write(head, "folders", c.folders);
        json::write(head, "activeSessionID", c.activeSessionID);
        json::write(head, "lastImportBatch", c.lastImportBatch);
        json::write(head, "projectsMigrated", c.projectsMigrated);
        json::write(head, "trash", c.trash);
    } catch (const std::exception& e) {
        return failure(std::string("JSON write failed: ") + e.what());
    }
    auto rest = json::dump(head);
    if (!rest) return rest;
    // Photos one at a time: the text grows, but no document of every photo is ever built.
    std::string text = "{\"photos\":[";
    for (std::size_t i = 0; i < count; ++i) {
        auto encoded = json::encode(photo(i));
        if (!encoded) return encoded;
        if (i > 0) text += ',';
        text += *encoded;
        if (i == 0) text.reserve(count * (encoded->size() + 1) + rest->size() + 16);
    }
    text += "],";
    text.append(*rest, 1);  // the head without its opening brace
    return text;
}

}  // namespace

Result<std::string> encodeCatalog(const CatalogFile& c) {
    return encodeWith(c, c.photos.size(), [&](std::size_t i) -> const PhotoRecord& { return c.photos[i]; });
}

Result<std::string> encodeCatalog(const CatalogSnapshot& snapshot) {
    return encodeWith(snapshot.rest, snapshot.photos.size(),
                      [&](std::size_t i) -> const PhotoRecord& { return *snapshot.photos[i]; });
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
