#include "library/PhotoRecordReader.h"

#include "edit/SettingsRanges.h"
#include "library/JsonOutline.h"
#include "util/Error.h"
#include "util/JsonFields.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <variant>

namespace velmora {
namespace {

namespace dom = simdjson::dom;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct UnlessOptional {
    using type = T;
};
template <class T>
struct UnlessOptional<std::optional<T>> {
    using type = T;
};

// Records read here field by field, each strictly: a field that is missing (unless optional) or
// does not read fails the record. The others are leaves for the JSON helper's codecs.
template <class T>
constexpr bool kFieldByField =
    std::is_same_v<T, PhotoRecord> || std::is_same_v<T, Snapshot> || std::is_same_v<T, PhotoMeta>;

template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<T>> : std::bool_constant<kFieldByField<T>> {};

// Where `key` stands among `keys`, looked for from `hint` on: members are stored in the order of
// their fields, so the one after the last found is nearly always it. None for a key no field has.
std::optional<std::size_t> keyIndex(std::span<const std::string_view> keys, std::string_view key, std::size_t hint) {
    hint = std::min(hint, keys.size());
    for (std::size_t at = hint; at < keys.size(); ++at)
        if (keys[at] == key) return at;
    for (std::size_t at = 0; at < hint; ++at)
        if (keys[at] == key) return at;
    return std::nullopt;
}

// The stored keys of a record's fields, in their order.
template <class R>
const std::vector<std::string_view>& fieldKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> made;
        R::forEachField([&made](std::string_view key, auto, const auto&...) { made.push_back(key); });
        return made;
    }();
    return keys;
}

// A value as the JSON helper's parser would have made it, for its codecs: a non-negative integer
// is unsigned, as there.
json::Json helperValue(dom::element value) {
    switch (value.type()) {
    case dom::element_type::ARRAY: {
        json::Json array = json::Json::array();
        for (dom::element element : dom::array(value)) array.push_back(helperValue(element));
        return array;
    }
    case dom::element_type::OBJECT: {
        json::Json object = json::Json::object();
        // The last of two equal keys counts, as there.
        for (dom::key_value_pair member : dom::object(value))
            object[std::string(member.key)] = helperValue(member.value);
        return object;
    }
    case dom::element_type::INT64: {
        const std::int64_t number = std::int64_t(value);
        return number >= 0 ? json::Json(std::uint64_t(number)) : json::Json(number);
    }
    case dom::element_type::UINT64: return std::uint64_t(value);
    case dom::element_type::DOUBLE: return double(value);
    case dom::element_type::STRING: return std::string(std::string_view(value));
    case dom::element_type::BOOL: return bool(value);
    case dom::element_type::NULL_VALUE: return nullptr;
    }
    return nullptr;
}

std::optional<double> numberOf(dom::element value) {
    switch (value.type()) {
    case dom::element_type::INT64: return double(std::int64_t(value));
    case dom::element_type::UINT64: return double(std::uint64_t(value));
    case dom::element_type::DOUBLE: return double(value);
    default: return std::nullopt;
    }
}

// A leaf value by its codec; texts and lists of texts straight from the parsed value, as the
// codec reads them.
template <class T>
bool readLeaf(dom::element value, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = std::string(std::string_view(value));
        return true;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        if (!value.is_array()) return false;
        std::vector<std::string> texts;
        for (dom::element element : dom::array(value)) {
            if (!element.is_string()) return false;
            texts.emplace_back(std::string_view(element));
        }
        out = std::move(texts);
        return true;
    } else {
        return json::Codec<T>::read(helperValue(value), out);
    }
}

// A plain field of the global adjustments: its key, its value in a default document and in the
// neutral one.
struct PlainField {
    std::string_view key;
    std::string path;
    std::variant<bool, double, std::optional<double>> defaults, neutral;
};

// The global adjustments' fields without rules of their own that hold a flag or a number.
const std::vector<PlainField>& plainBasicFields() {
    static const std::vector<PlainField> fields = [] {
        std::vector<PlainField> list;
        const BasicAdjustments defaults;
        const BasicAdjustments& neutral = EditSettings::neutral().basic;
        BasicAdjustments::forEachField([&](std::string_view key, auto member, const auto&... rules) {
            using T = std::decay_t<decltype(defaults.*member)>;
            if constexpr (sizeof...(rules) == 0 && (std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                                                    std::is_same_v<T, std::optional<double>>))
                list.push_back({key, "basic." + std::string(key), defaults.*member, neutral.*member});
        });
        return list;
    }();
    return fields;
}

const std::string& neutralText() {
    static const std::string text = *json::encode(EditSettings::neutral());
    return text;
}

// Whether the edit document decodes to the neutral one, where that shows without decoding it:
// it is the neutral document's text, or a plain global adjustment reads other than the neutral
// one (exactly as the JSON helper reads it, clamped into its range). Most edited photos differ
// there; the others are decoded to tell.
std::optional<bool> neutralFromText(dom::element document, std::string_view text) {
    if (text == neutralText()) return true;
    std::optional<dom::element> basic;
    for (dom::key_value_pair member : dom::object(document))
        if (member.key == "basic") basic = member.value;
    // Without global adjustments the document takes their defaults: automatic tone, not neutral.
    if (!basic || !basic->is_object()) return false;
    const auto& fields = plainBasicFields();
    // Every key of the global adjustments, so that the members of other fields find their place
    // too, with where each plain one stands in `fields`.
    const std::vector<std::string_view>& keys = fieldKeys<BasicAdjustments>();
    static const std::vector<std::size_t> plainAt = [&fields, &keys] {
        std::vector<std::size_t> made(keys.size(), fields.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (fields[f].key == keys[k]) made[k] = f;
        return made;
    }();
    std::array<std::optional<dom::element>, 64> last{};
    std::size_t hint = 0;
    for (dom::key_value_pair member : dom::object(*basic)) {
        const auto k = keyIndex(keys, member.key, hint);
        if (!k) continue;
        hint = *k + 1;
        if (const std::size_t f = plainAt[*k]; f < last.size()) last[f] = member.value;
    }
    for (std::size_t f = 0; f < fields.size() && f < last.size(); ++f) {
        const PlainField& field = fields[f];
        auto read = field.defaults;
        const std::optional<dom::element>& value = last[f];
        const bool present = value && !value->is_null();
        if (auto* flag = std::get_if<bool>(&read)) {
            if (present && value->is_bool()) *flag = bool(*value);
        } else if (auto* number = std::get_if<double>(&read)) {
            if (const auto n = present ? numberOf(*value) : std::nullopt) *number = clampedToRange(field.path, *n);
        } else if (auto* optional = std::get_if<std::optional<double>>(&read)) {
            optional->reset();
            if (const auto n = present ? numberOf(*value) : std::nullopt) *optional = clampedToRange(field.path, *n);
        }
        if (read != field.neutral) return false;
    }
    return std::nullopt;
}

// A member of a container of a record's outline, or an element of a list (without a key).
struct OutlinedPart {
    std::string_view key;  // as written, quotes and all
    std::string_view value;
    std::size_t open = 0;  // the mark opening the value, when it is a container the outline reaches
    bool outlined = false;
};

std::string_view trimmedPart(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The parts of the container that `marks[at]` opens. False when the outline does not close it.
bool outlinedParts(std::string_view text, std::span<const OutlineMark> marks, std::size_t at,
                   std::vector<OutlinedPart>& parts) {
    const OutlineMark& open = marks[at];
    const int level = open.level;
    std::size_t from = open.offset + 1;
    OutlinedPart part;
    for (std::size_t m = at + 1; m < marks.size(); ++m) {
        const OutlineMark& mark = marks[m];
        if (mark.level == level + 1 && (mark.symbol == '{' || mark.symbol == '[') && !part.outlined) {
            part.open = m;
            part.outlined = true;
            continue;
        }
        if (mark.level != level) continue;
        if (mark.symbol == ':') {
            part.key = trimmedPart(text.substr(from, mark.offset - from));
            part.outlined = false;
            from = mark.offset + 1;
            continue;
        }
        const bool closing = mark.symbol == '}' || mark.symbol == ']';
        if (mark.symbol != ',' && !closing) continue;
        part.value = trimmedPart(text.substr(from, mark.offset - from));
        if (!part.value.empty()) {
            part.outlined = part.outlined && marks[part.open].offset == std::size_t(part.value.data() - text.data());
            parts.push_back(part);
        }
        part = {};
        from = mark.offset + 1;
        if (closing) return true;
    }
    return false;
}

// Whether a key as written is `name`. None for a key with escapes or quotes inside, which the
// outline cannot compare.
std::optional<bool> keyIs(std::string_view written, std::string_view name) {
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') return std::nullopt;
    const std::string_view inside = written.substr(1, written.size() - 2);
    if (inside.find_first_of("\"\\") != std::string_view::npos) return std::nullopt;
    return inside == name;
}

// The record's text with its edit documents left out, for a list: each document that is an
// object reads as {}, but the photo's own keeps its global adjustments, which tell whether it is
// neutral. The documents left out go to `unchecked`. False where the record is not plain enough
// to tell (a key with escapes, a part the outline does not reach): it is then read whole.
class ListedText {
public:
    ListedText(std::string_view record, std::span<const OutlineMark> marks) : m_record(record), m_marks(marks) {}

    bool make(std::string& light, std::vector<std::string_view>& unchecked) {
        if (m_marks.empty() || m_marks.front().symbol != '{') return false;
        std::vector<OutlinedPart> members;
        if (!outlinedParts(m_record, m_marks, 0, members)) return false;
        for (const OutlinedPart& member : members) {
            const auto settings = keyIs(member.key, "settings"), before = keyIs(member.key, "presetBefore"),
                       snapshots = keyIs(member.key, "snapshots");
            if (!settings || !before || !snapshots) return false;
            if (*settings && member.value.front() == '{') {
                if (!member.outlined) return false;
                const auto basic = lastBasic(member.open);
                if (!basic) return false;
                leaveOut(member.value, basic->empty() ? "{}" : "{\"basic\":" + std::string(*basic) + "}");
            } else if (*before && member.value.front() == '{') {
                leaveOut(member.value, "{}");
            } else if (*snapshots && member.value.front() == '[') {
                if (!member.outlined || !leaveOutSnapshots(member.open)) return false;
            }
        }
        light.clear();
        std::size_t from = 0;
        for (const auto& [document, instead] : m_leftOut) {
            const auto at = std::size_t(document.data() - m_record.data());
            light.append(m_record.substr(from, at - from)).append(instead);
            from = at + document.size();
            unchecked.push_back(document);
        }
        light.append(m_record.substr(from));
        return true;
    }

private:
    void leaveOut(std::string_view document, std::string instead) {
        m_leftOut.emplace_back(document, std::move(instead));
    }

    // The text of the last global adjustments of the document opened at `open` (empty: none).
    std::optional<std::string_view> lastBasic(std::size_t open) {
        std::vector<OutlinedPart> members;
        if (!outlinedParts(m_record, m_marks, open, members)) return std::nullopt;
        std::string_view basic;
        for (const OutlinedPart& member : members) {
            const auto isBasic = keyIs(member.key, "basic");
            if (!isBasic) return std::nullopt;
            if (*isBasic) basic = member.value;
        }
        return basic;
    }

    bool leaveOutSnapshots(std::size_t open) {
        std::vector<OutlinedPart> snapshots;
        if (!outlinedParts(m_record, m_marks, open, snapshots)) return false;
        for (const OutlinedPart& snapshot : snapshots) {
            if (snapshot.value.front() != '{') continue;  // read as it stands: not a snapshot
            std::vector<OutlinedPart> members;
            if (!snapshot.outlined || !outlinedParts(m_record, m_marks, snapshot.open, members)) return false;
            for (const OutlinedPart& member : members) {
                const auto settings = keyIs(member.key, "settings");
                if (!settings) return false;
                if (*settings && member.value.front() == '{') leaveOut(member.value, "{}");
            }
        }
        return true;
    }

    std::string_view m_record;
    std::span<const OutlineMark> m_marks;
    std::vector<std::pair<std::string_view, std::string>> m_leftOut;  // in text order
};

}  // namespace

// A record's outline reaches its snapshots' members: the containers whose parts are read.
constexpr int kOutlinedLevels = 3;

struct PhotoRecordReader::Parsing {
    std::shared_ptr<const CatalogText> source;
    dom::parser parser;
    std::string_view record;          // the record being read
    std::vector<OutlineMark> marks;   // its outline
    std::vector<OutlineMark> deeper;  // of a container below the outline's levels
    std::string listed;               // a record's text without its documents, and padding

    // The texts between the separators of a container: its members' values, or its elements.
    // `marks` start at the container's opening bracket; offsets are in `origin`.
    static void collect(std::string_view origin, std::span<const OutlineMark> marks,
                        std::vector<std::string_view>& parts) {
        const OutlineMark& open = marks.front();
        const bool object = open.symbol == '{';
        std::size_t from = open.offset + 1;
        for (const OutlineMark& mark : marks.subspan(1)) {
            if (mark.level != open.level) continue;
            const bool closing = mark.symbol == '}' || mark.symbol == ']';
            if (object && mark.symbol == ':') {
                from = mark.offset + 1;
                continue;
            }
            if (mark.symbol == ',' || closing) {
                std::string_view part = origin.substr(from, mark.offset - from);
                const auto first = part.find_first_not_of(" \t\r\n");
                if (first != std::string_view::npos) {  // none inside [] or {}
                    part.remove_prefix(first);
                    part.remove_suffix(part.size() - part.find_last_not_of(" \t\r\n") - 1);
                    parts.push_back(part);
                }
                from = mark.offset + 1;
            }
            if (closing) return;
        }
    }

    // The parts of a container inside the record, which the parser accepted.
    bool partsOf(std::string_view text, std::vector<std::string_view>& parts) {
        const auto at = std::size_t(text.data() - record.data());
        const auto found =
            std::lower_bound(marks.begin(), marks.end(), at,
                             [](const OutlineMark& mark, std::size_t offset) { return mark.offset < offset; });
        if (found != marks.end() && found->offset == at && (found->symbol == '{' || found->symbol == '[')) {
            collect(record, std::span(found, marks.end()), parts);
            return true;
        }
        deeper.clear();
        if (!outline(text, 1, deeper) || deeper.empty()) return false;
        collect(text, deeper, parts);
        return true;
    }

    // A value of a type read here, not by the JSON helper: edit documents (kept as their text)
    // and the records and lists that hold them. Only the photo's own document is looked at for
    // whether it is neutral: the list shows that at once, the others (snapshots, the document
    // before a preset) tell when asked.
    template <class T>
    bool readValue(dom::element value, std::string_view text, T& field, bool listed = false) {
        if constexpr (std::is_same_v<T, StoredSettings>) {
            if (!value.is_object()) return false;
            field =
                StoredSettings::fromText({source, text}, listed ? neutralFromText(value, text) : std::optional<bool>());
            return true;
        } else if constexpr (kFieldByField<T>) {
            std::vector<std::string_view> texts;
            if (!value.is_object() || !partsOf(text, texts)) return false;
            T read{};
            if (readRecord(value, texts, read)) return false;
            field = std::move(read);
            return true;
        } else {
            static_assert(IsRecordList<T>::value);
            std::vector<std::string_view> texts;
            if (!value.is_array() || !partsOf(text, texts)) return false;
            T read;
            std::size_t i = 0;
            for (dom::element element : dom::array(value)) {
                if (i >= texts.size() || !readValue(element, texts[i++], read.emplace_back())) return false;
            }
            field = std::move(read);
            return true;
        }
    }

    struct Found {
        dom::element value;
        std::string_view text;
    };

    // One field of a strict record from the last value under its key, if any; the reason it
    // fails, if it does.
    template <class M, class... Rules>
    std::optional<std::string> readField(std::string_view key, const std::optional<Found>& found, M& field, bool listed,
                                         const Rules&... rules) {
        using Value = typename UnlessOptional<M>::type;
        if constexpr (std::is_same_v<Value, StoredSettings> || kFieldByField<Value> || IsRecordList<Value>::value) {
            static_assert(sizeof...(Rules) == 0, "the catalog reads these fields strictly, without rules");
            if constexpr (IsOptional<M>::value) {
                if (!found || found->value.is_null()) {
                    field.reset();
                    return std::nullopt;
                }
                Value read{};
                if (!readValue(found->value, found->text, read)) return "unreadable key \"" + std::string(key) + "\"";
                field = std::move(read);
                return std::nullopt;
            } else {
                if (!found) return "missing key \"" + std::string(key) + "\"";
                if (!readValue(found->value, found->text, field, listed))
                    return "unreadable key \"" + std::string(key) + "\"";
                return std::nullopt;
            }
        } else if constexpr (sizeof...(Rules) == 0) {
            // A field without rules by its codec alone, as the JSON helper's require() reads it,
            // without an object made around it for each record.
            if constexpr (IsOptional<M>::value) {
                field.reset();
                if (!found || found->value.is_null()) return std::nullopt;
                Value read{};
                if (!readLeaf(found->value, read)) return "unreadable key \"" + std::string(key) + "\"";
                field = std::move(read);
            } else {
                if (!found) return "missing key \"" + std::string(key) + "\"";
                if (!readLeaf(found->value, field)) return "unreadable key \"" + std::string(key) + "\"";
            }
            return std::nullopt;
        } else {
            // Any other field by the JSON helper's own rules, from an object of that key alone.
            json::Json alone = json::Json::object();
            if (found) alone[std::string(key)] = helperValue(found->value);
            try {
                json::readStrictField(alone, key, field, rules...);
            } catch (const json::ReadError& e) {
                return e.what();
            }
            return std::nullopt;
        }
    }

    // Reads the members of `object` into the record's fields; the reason it fails, if it does.
    // The last of two equal keys counts, and the first field in the list that fails is named, as
    // with the JSON helper.
    template <class R>
    std::optional<std::string> readRecord(dom::element object, const std::vector<std::string_view>& texts, R& record) {
        static_assert(R::kReading == fields::Reading::Strict);
        std::array<std::optional<Found>, 64> last{};
        const std::vector<std::string_view>& keys = fieldKeys<R>();
        if (keys.size() > last.size()) fatal("A record with more fields than the catalog reader keeps");
        std::size_t member = 0, hint = 0;
        for (dom::key_value_pair pair : dom::object(object)) {
            if (member >= texts.size()) return "unreadable text";
            if (const auto f = keyIndex(keys, pair.key, hint)) {
                last[*f] = Found{pair.value, texts[member]};
                hint = *f + 1;
            }
            ++member;
        }
        std::optional<std::string> problem;
        std::size_t f = 0;
        R::forEachField([&](std::string_view key, auto field, const auto&... rules) {
            const std::optional<Found>& found = last[f++];
            constexpr bool kPhoto = std::is_same_v<R, PhotoRecord>;
            if (!problem) problem = readField(key, found, record.*field, kPhoto && key == "settings", rules...);
        });
        return problem;
    }
};

PhotoRecordReader::PhotoRecordReader(std::shared_ptr<const CatalogText> source, int deepest)
    : m_parsing(std::make_unique<Parsing>()), m_deepest(deepest) {
    m_parsing->source = std::move(source);
    // The depth is checked before, counting every container; simdjson counts fewer.
    if (m_parsing->parser.allocate(1 << 16, std::size_t(deepest) + 1)) throw std::bad_alloc();
}

PhotoRecordReader::~PhotoRecordReader() = default;

PhotoRecordReader::Outcome PhotoRecordReader::readListed(std::string_view text, PhotoRecord& record,
                                                         std::string& problem,
                                                         std::vector<std::string_view>& unchecked) {
    std::vector<OutlineMark>& marks = m_parsing->marks;
    marks.clear();
    m_parsing->record = text;
    const auto levels = outline(text, kOutlinedLevels, marks);
    std::string& light = m_parsing->listed;
    std::vector<std::string_view> documents;
    if (levels && *levels <= m_deepest && ListedText(text, marks).make(light, documents)) {
        std::vector<std::string_view> texts;
        Parsing::collect(text, marks, texts);
        const std::size_t size = light.size();
        light.resize(size + simdjson::SIMDJSON_PADDING, '\0');
        dom::element element;
        if (!m_parsing->parser.parse(light.data(), size, false).get(element) && element.is_object() &&
            !m_parsing->readRecord(element, texts, record)) {
            unchecked.insert(unchecked.end(), documents.begin(), documents.end());
            return Outcome::Read;
        }
    }
    // Anything else is read whole, as it always was: what it reads as, or why not, is then
    // exactly that.
    record = {};
    return read(text, record, problem);
}

bool PhotoRecordReader::check(std::string_view document) {
    dom::element element;
    return !m_parsing->parser.parse(document.data(), document.size(), false).get(element);
}

PhotoRecordReader::Outcome PhotoRecordReader::read(std::string_view text, PhotoRecord& record, std::string& problem) {
    std::vector<OutlineMark>& marks = m_parsing->marks;
    marks.clear();
    m_parsing->record = text;
    const auto levels = outline(text, kOutlinedLevels, marks);
    if (!levels) {
        problem = "a string left open";
        return Outcome::NotJson;
    }
    if (*levels > m_deepest) {
        problem = "a photo record nested deeper than " + std::to_string(m_deepest) + " levels";
        return Outcome::NotJson;
    }
    std::vector<std::string_view> texts;
    if (!marks.empty() && marks.front().symbol == '{') Parsing::collect(text, marks, texts);
    dom::element element;
    // The text lies inside the catalog's, which is padded: no copy.
    if (m_parsing->parser.parse(text.data(), text.size(), false).get(element)) {
        // What simdjson refuses the helper may still parse: it decides, as it did before.
        auto parsed = json::parse(text);
        if (!parsed) {
            problem = parsed.error().message;
            if (constexpr std::string_view kSaid = "JSON parse failed: "; problem.starts_with(kSaid))
                problem.erase(0, kSaid.size());
            return Outcome::NotJson;
        }
        try {
            json::requireObject(*parsed);
            from_json(*parsed, record);
        } catch (const json::ReadError& e) {
            problem = e.what();
            return Outcome::LeftOut;
        }
        return Outcome::Read;
    }
    if (!element.is_object()) {
        problem = "expected an object";
        return Outcome::LeftOut;
    }
    if (auto failed = m_parsing->readRecord(element, texts, record)) {
        problem = std::move(*failed);
        return Outcome::LeftOut;
    }
    return Outcome::Read;
}

}  // namespace velmora
