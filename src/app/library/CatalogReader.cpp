/*
 * Reads catalog text in stages, so that one unreadable record does not cost the whole catalog.
 * CatalogReader::split walks the top-level object once, keeps each photo as an undecoded slice of
 * the text and parses the other keys into m_head. After that, head() decodes those keys and
 * photos() decodes any range of the slices in parallel; both add a line to `skipped` for each
 * record they leave out. decodeCatalog runs the three in order and joins the results.
 */
#include "library/CatalogReader.h"

#include <simdjson.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace velmora {
namespace {

namespace od = simdjson::ondemand;

// "photos[3] E621E1F8-…: unreadable key "flag"": which record was left out, and why.
std::string leftOut(std::string_view key, std::size_t index, const json::Json& element, const char* why) {
    std::string what = std::string(key) + "[" + std::to_string(index) + "]";
    // An element that is no object, or whose id is missing or not a string, is named by its index
    // alone.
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
    // A null counts as missing, so an optional list may be either.
    if (!array || array->is_null()) {
        if (optional) return;
        throw json::ReadError("missing key \"" + std::string(key) + "\"");
    }
    // Applies to optional lists too: a number or an object under the key fails the read even
    // there.
    if (!array->is_array()) throw json::ReadError("unreadable key \"" + std::string(key) + "\"");
    out.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        const json::Json& element = (*array)[i];
        // Made anew for each element, so a record that fails halfway leaves nothing behind for the
        // next.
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

// Picks out, at compile time, the fields that readHeadField reads record by record.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
// An optional list needs its own test, as IsList is false for it and it would otherwise be read as
// one value.
template <class T>
struct IsOptionalList : std::false_type {};
template <class T>
struct IsOptionalList<std::optional<std::vector<T>>> : std::true_type {};

// One key of the catalog's head. Lists of records read record by record; the photos are only
// checked here (`photos` decodes them).
template <class M>
void readHeadField(const json::Json& j, std::string_view key, M& field, std::vector<std::string>& skipped) {
    // Must stay ahead of the IsList branch, which matches this type as well and would look for the
    // photos in the empty list that split leaves in m_head.
    if constexpr (std::is_same_v<M, std::vector<PhotoRecord>>) {
        const json::Json* photos = json::member(j, key);
        if (!photos) throw json::ReadError("missing key \"" + std::string(key) + "\"");
        if (!photos->is_array()) throw json::ReadError("unreadable key \"" + std::string(key) + "\"");
    } else if constexpr (IsList<M>::value) {
        readEach(j, key, field, skipped);
    } else if constexpr (IsOptionalList<M>::value) {
        typename M::value_type records;
        readEach(j, key, records, skipped, true);
        // Keeps absent and empty apart: a missing or null key leaves the field as it was, while []
        // sets it to an empty list.
        if (const auto* present = json::member(j, key); present && !present->is_null()) field = std::move(records);
    } else {
        json::require(j, key, field);
    }
}

tl::unexpected<Error> parseFailure(const std::string& why) { return failure("JSON parse failed: " + why); }
tl::unexpected<Error> parseFailure(simdjson::error_code error) { return parseFailure(simdjson::error_message(error)); }

// The text of one value of any type; the parser moves past it.
simdjson::error_code valueText(od::value& value, std::string_view& text) {
    // The slice points into the input and is not fully checked here; json::parse finds bad content
    // later. Objects and arrays need raw_json to reach their closing bracket, as a token covers
    // just a single scalar.
    od::json_type type{};
    if (const auto error = value.type().get(type)) return error;
    if (type == od::json_type::object) {
        od::object object;
        if (const auto error = value.get_object().get(object)) return error;
        return object.raw_json().get(text);
    }
    if (type == od::json_type::array) {
        od::array array;
        if (const auto error = value.get_array().get(array)) return error;
        return array.raw_json().get(text);
    }
    text = value.raw_json_token();
    return simdjson::SUCCESS;
}

// LeftOut costs one record and a line in `skipped`; NotJson fails the whole call.
enum class PhotoState : std::uint8_t { Read, LeftOut, NotJson };

}  // namespace

// `readableAfter` is how many bytes may be read beyond the end of `text`, which simdjson does for
// speed. With enough of them the text is used in place and must outlive the reader, because
// m_photos points into it.
Result<CatalogReader> CatalogReader::split(std::string_view text, std::size_t readableAfter) {
    CatalogReader reader;
    if (readableAfter < simdjson::SIMDJSON_PADDING) {
        // Held by pointer, so the characters, and the slices that point at them, stay put when the
        // reader is moved.
        reader.m_copy = std::make_unique<std::string>();
        // Reserving before the assignment provides the padding behind the text that the view below
        // declares.
        reader.m_copy->reserve(text.size() + simdjson::SIMDJSON_PADDING);
        reader.m_copy->assign(text);
        text = *reader.m_copy;
    }
    od::parser parser;
    od::document document;
    const simdjson::padded_string_view input(text.data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING);
    if (const auto error = parser.iterate(input).get(document)) return parseFailure(error);
    od::object root;
    if (const auto error = document.get_object().get(root)) {
        if (error == simdjson::INCORRECT_TYPE) return failure("Not a catalog: expected an object");
        return parseFailure(error);
    }
    for (auto field : root) {
        std::string_view key;
        if (const auto error = field.unescaped_key().get(key)) return parseFailure(error);
        const std::string name(key);
        od::value value;
        if (const auto error = field.value().get(value)) return parseFailure(error);
        od::json_type type{};
        if (const auto error = value.type().get(type)) return parseFailure(error);
        // A "photos" value of another type takes the general path below and stays in m_head, where
        // head() refuses it.
        if (name == "photos" && type == od::json_type::array) {
            od::array photos;
            if (const auto error = value.get_array().get(photos)) return parseFailure(error);
            for (auto element : photos) {
                od::value photo;
                std::string_view photoText;
                if (auto error = element.get(photo); error || (error = valueText(photo, photoText)))
                    return parseFailure(error);
                // Appends, so the slices keep the order of the file; their positions are the
                // indexes that photos() takes.
                reader.m_photos.push_back(photoText);
            }
            reader.m_head[name] = json::Json::array();  // present and a list: the checks of `head` see it
            continue;
        }
        std::string_view valueJson;
        if (const auto error = valueText(value, valueJson)) return parseFailure(error);
        auto parsed = json::parse(valueJson);
        if (!parsed) return tl::unexpected(parsed.error());
        // A key that occurs twice keeps its last value.
        reader.m_head[name] = std::move(*parsed);
    }
    // Past the last structural character the parser has no location: anything else is more text.
    if (!document.current_location().error()) return parseFailure("text after the catalog");
    return reader;
}

// The returned file has no photos; its caller fills them in. An unreadable record in a list is
// skipped, but a missing list that is not optional fails the whole head.
Result<CatalogFile> CatalogReader::head(std::vector<std::string>& skipped) const {
    CatalogFile c;
    const json::Json& j = m_head;
    try {
        // A dangling reference to a record left out is harmless: nothing resolves them on reading.
        CatalogFile::forEachField(
            [&](std::string_view key, auto member, const auto&...) { readHeadField(j, key, c.*member, skipped); });
    } catch (const json::ReadError& e) {
        return failure(std::string("Not a catalog: ") + e.what());
    }
    return c;
}

Result<std::vector<PhotoRecord>> CatalogReader::photos(std::size_t begin, std::size_t end,
                                                       std::vector<std::string>& skipped) const {
    // Clamps the range rather than failing: with 100 photos, (96, 200) reads the last 4 and (120,
    // 200) reads none.
    end = std::min(end, m_photos.size());
    begin = std::min(begin, end);
    const std::size_t count = end - begin;
    std::vector<PhotoRecord> records(count);  // decoded in place: records are large
    // One byte per photo, so tasks can write neighbouring states at the same time, which
    // std::vector<bool> would not allow.
    std::vector<PhotoState> states(count, PhotoState::Read);
    std::vector<std::string> problems(count);
    constexpr std::size_t kPhotosPerTask = 32;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, kPhotosPerTask), [&](const auto& range) {
        for (std::size_t i = range.begin(); i != range.end(); ++i) {
            // Parsed under the nesting cap: a record deeper than any real one is refused here.
            auto parsed = json::parse(m_photos[begin + i]);
            if (!parsed) {
                states[i] = PhotoState::NotJson;
                problems[i] = parsed.error().message;
                continue;
            }
            json::Json element = std::move(*parsed);
            try {
                json::requireObject(element);
                from_json(element, records[i]);
            } catch (const json::ReadError& e) {
                states[i] = PhotoState::LeftOut;
                // Adds `begin` so that the message gives the place in the whole list, not in this
                // range.
                problems[i] = leftOut("photos", begin + i, element, e.what());
            } catch (const std::exception& e) {
                // An exception other than ReadError is not put down to one bad record; it ends the
                // read. Catching it here keeps it from cancelling the other tasks.
                states[i] = PhotoState::NotJson;
                problems[i] = e.what();
            }
        }
    });
    std::size_t kept = 0;
    // Runs after the tasks and in photo order, so the messages, and which error is returned, do
    // not depend on scheduling.
    for (std::size_t i = 0; i < count; ++i) {
        switch (states[i]) {
        case PhotoState::NotJson: return parseFailure(problems[i]);
        case PhotoState::LeftOut: skipped.push_back(std::move(problems[i])); break;
        case PhotoState::Read:
            // Closes the gaps: with states Read, LeftOut, Read the third record moves to place 1,
            // `kept` ends at 2 and the tail is erased. The test avoids moving a record onto
            // itself.
            if (kept != i) records[kept] = std::move(records[i]);
            ++kept;
            break;
        }
    }
    records.erase(records.begin() + std::ptrdiff_t(kept), records.end());
    return records;
}

Result<DecodedCatalog> decodeCatalog(std::string_view text) {
    auto reader = CatalogReader::split(text);
    if (!reader) return tl::unexpected(reader.error());
    DecodedCatalog decoded;
    // Kept apart because the head is read first, while its messages come after those of the
    // photos.
    std::vector<std::string> headSkipped;
    // Comes before the photos, so a text that is no catalog fails before any photo is decoded.
    auto head = reader->head(headSkipped);
    if (!head) return tl::unexpected(head.error());
    auto photos = reader->photos(0, reader->photoCount(), decoded.skipped);
    if (!photos) return tl::unexpected(photos.error());
    decoded.file = std::move(*head);
    // Must follow the line above, which replaces the whole file, photos included.
    decoded.file.photos = std::move(*photos);
    decoded.skipped.insert(decoded.skipped.end(), std::make_move_iterator(headSkipped.begin()),
                           std::make_move_iterator(headSkipped.end()));
    return decoded;
}

}  // namespace velmora
