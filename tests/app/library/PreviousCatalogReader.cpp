#include "PreviousCatalogReader.h"

namespace velmora::test {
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

Result<DecodedCatalog> decodeCatalogAsBefore(std::string_view text) {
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
        if (depth == 2 && inPhotos &&
            (event == Event::object_end || event == Event::array_end || event == Event::value)) {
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

}  // namespace velmora::test
