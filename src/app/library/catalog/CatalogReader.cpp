#include "library/CatalogReader.h"

#include "library/JsonOutline.h"
#include "library/PhotoRecordReader.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <unordered_map>

namespace velmora {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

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

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptionalList : std::false_type {};
template <class T>
struct IsOptionalList<std::optional<std::vector<T>>> : std::true_type {};

// One key of the catalog's head. Lists of records read record by record; the photos are only
// checked here (`photos` decodes them).
template <class M>
void readHeadField(const json::Json& j, std::string_view key, M& field, std::vector<std::string>& skipped) {
    if constexpr (std::is_same_v<M, std::vector<PhotoRecord>>) {
        const json::Json* photos = json::member(j, key);
        if (!photos) throw json::ReadError("missing key \"" + std::string(key) + "\"");
        if (!photos->is_array()) throw json::ReadError("unreadable key \"" + std::string(key) + "\"");
    } else if constexpr (IsList<M>::value) {
        readEach(j, key, field, skipped);
    } else if constexpr (IsOptionalList<M>::value) {
        typename M::value_type records;
        readEach(j, key, records, skipped, true);
        if (const auto* present = json::member(j, key); present && !present->is_null()) field = std::move(records);
    } else {
        json::require(j, key, field);
    }
}

tl::unexpected<Error> parseFailure(const std::string& why) { return failure("JSON parse failed: " + why); }

// The catalog's top level from the outline of its root object: each member's key and value text,
// and the element texts of every "photos" list. Checks the punctuation between them; the texts
// themselves are parsed after.
class TopLevel {
public:
    struct Member {
        std::string key;
        std::string_view value;
        bool isPhotoList = false;
    };

    // `text` starts at the root's opening brace.
    std::optional<std::string> read(std::string_view text, const std::vector<OutlineMark>& marks) {
        if (marks.empty() || marks.front().symbol != '{' || marks.front().level != 1) return "expected an object";
        m_text = text;
        m_memberFrom = 1;
        for (std::size_t m = 1; m < marks.size(); ++m) {
            const OutlineMark& mark = marks[m];
            std::optional<std::string> problem;
            if (mark.level == 1) problem = atTop(mark);
            else if (mark.level == 2) problem = inMember(mark);
            else problem = "unbalanced brackets";
            if (problem) return problem;
            if (m_rootEnd) {
                if (m + 1 != marks.size() || !trimmed(text.substr(*m_rootEnd + 1)).empty())
                    return "text after the catalog";
                return std::nullopt;
            }
        }
        return "unexpected end";
    }

    std::vector<Member> members;
    std::vector<std::string_view> photos;  // untrimmed

private:
    std::optional<std::string> atTop(const OutlineMark& mark) {
        switch (mark.symbol) {
        case ':': {
            if (m_colon) return "a member with two colons";
            m_colon = mark.offset;
            auto key = json::parse(trimmed(m_text.substr(m_memberFrom, mark.offset - m_memberFrom)));
            if (!key || !key->is_string()) return "a key that is no string";
            m_key = key->get<std::string>();
            return std::nullopt;
        }
        case ',':
        case '}': {
            if (mark.symbol == '}') m_rootEnd = mark.offset;
            if (!m_colon) {
                // Only an empty object has a member without a colon: the nothing between its braces.
                const bool empty = mark.symbol == '}' && members.empty() &&
                                   trimmed(m_text.substr(m_memberFrom, mark.offset - m_memberFrom)).empty();
                return empty ? std::nullopt : std::optional<std::string>("a member without a value");
            }
            const std::string_view value = trimmed(m_text.substr(*m_colon + 1, mark.offset - *m_colon - 1));
            if (value.empty()) return "a member without a value";
            const bool list = m_photoList && value.data() == m_text.data() + m_photoList->first &&
                              value.size() == m_photoList->second - m_photoList->first + 1;
            members.push_back({std::move(m_key), value, list});
            m_memberFrom = mark.offset + 1;
            m_colon.reset();
            m_photoList.reset();
            return std::nullopt;
        }
        default: return "unbalanced brackets";
        }
    }

    std::optional<std::string> inMember(const OutlineMark& mark) {
        switch (mark.symbol) {
        case '{':
        case '[':
            m_open = mark.symbol;
            m_openAt = mark.offset;
            m_elementFrom = mark.offset + 1;
            m_inPhotos = m_colon && m_key == "photos" && mark.symbol == '[' &&
                         trimmed(m_text.substr(*m_colon + 1, mark.offset - *m_colon - 1)).empty();
            m_elementsBefore = photos.size();
            return std::nullopt;
        case '}':
        case ']': {
            if (m_open != (mark.symbol == '}' ? '{' : '[')) return "unbalanced brackets";
            if (m_inPhotos) {
                // The photos' texts are trimmed when they are read: reading them here would map
                // every page of a large file a second time. Only the inside of [] is nothing.
                const std::string_view last = m_text.substr(m_elementFrom, mark.offset - m_elementFrom);
                if (photos.size() != m_elementsBefore || last.find_first_not_of(kWhitespace) != std::string_view::npos)
                    photos.push_back(last);
                m_photoList = std::pair(m_openAt, mark.offset);
            }
            m_open = 0;
            m_inPhotos = false;
            return std::nullopt;
        }
        case ',':
            if (!m_inPhotos) return std::nullopt;
            photos.push_back(m_text.substr(m_elementFrom, mark.offset - m_elementFrom));
            m_elementFrom = mark.offset + 1;
            return std::nullopt;
        default: return std::nullopt;  // colons of an object
        }
    }

    std::string_view m_text;
    std::size_t m_memberFrom = 0;
    std::optional<std::size_t> m_colon;
    std::string m_key;
    std::optional<std::size_t> m_rootEnd;
    char m_open = 0;
    std::size_t m_openAt = 0;
    std::size_t m_elementFrom = 0;
    std::size_t m_elementsBefore = 0;
    bool m_inPhotos = false;
    std::optional<std::pair<std::size_t, std::size_t>> m_photoList;  // the last photo list's brackets
};

// The root's outline down to the photos. A large catalog is outlined in parts side by side: each
// part after the first starts where a photo seems to begin ("},{" and the first key of the first
// photo) and is outlined as if it lay between two photos. The part before must end just so;
// where one does not, the rest is outlined again from where it really ended. The pages read go
// back as each part moves on, so the catalog is never resident whole.
class RootOutline {
public:
    static constexpr std::size_t kPartSize = std::size_t(64) << 20;
    static constexpr std::size_t kLookFor = std::size_t(4) << 20;  // how far a part's start is looked for

    RootOutline(std::string_view root, const CatalogText& text) : m_root(root), m_text(text) {}

    std::optional<int> run(std::vector<OutlineMark>& marks) {
        std::vector<std::size_t> starts{0};
        if (const auto between = separator(); between && m_root.size() >= 2 * kPartSize)
            for (std::size_t at = kPartSize; at + kPartSize / 2 < m_root.size(); at += kPartSize) {
                const auto found = m_root.substr(at, kLookFor).find(*between);
                if (found != std::string_view::npos) starts.push_back(at + found + 2);  // at the photo's {
            }
        starts.push_back(m_root.size());
        const std::size_t parts = starts.size() - 1;
        std::vector<std::vector<OutlineMark>> partMarks(parts);
        std::vector<OutlineState> ends(parts);
        tbb::parallel_for(std::size_t(0), parts, [&](std::size_t p) {
            ends[p] = p == 0 ? OutlineState{} : kBetweenPhotos;
            outlineReleasing(starts[p], starts[p + 1], partMarks[p], ends[p]);
        });
        OutlineState state = ends[0];
        marks = std::move(partMarks[0]);
        for (std::size_t p = 1; p < parts; ++p) {
            if (!(state == OutlineState{kBetweenPhotos.level, false, false, state.deepestSeen})) {
                outlineReleasing(starts[p], m_root.size(), marks, state);  // the guess was wrong
                break;
            }
            marks.insert(marks.end(), partMarks[p].begin(), partMarks[p].end());
            state = {ends[p].level, ends[p].inString, ends[p].escaping,
                     std::max(state.deepestSeen, ends[p].deepestSeen)};
        }
        if (state.inString) return std::nullopt;
        return state.deepestSeen;
    }

private:
    static constexpr OutlineState kBetweenPhotos{2, false, false, 0};  // in the photo list, outside strings

    // Outlines [from, until) of the root going on from `state`, its marks' offsets in the root.
    void outlineReleasing(std::size_t from, std::size_t until, std::vector<OutlineMark>& marks, OutlineState& state) {
        const std::string_view part = m_root.substr(from, until - from);
        const std::size_t before = marks.size();
        std::size_t released = 0;
        outlinePart(part, 2, marks, state, [&](std::size_t scanned) {
            m_text.release(part.substr(released, scanned - released));
            released = scanned;
        });
        m_text.release(part.substr(released));
        if (from > 0)
            for (std::size_t m = before; m < marks.size(); ++m) marks[m].offset += from;
    }

    // What lies between two photos, "},{" and the first photo's first key, when the photos begin
    // near the start.
    std::optional<std::string> separator() const {
        std::vector<OutlineMark> marks;
        const std::string_view start = m_root.substr(0, kLookFor);
        OutlineState state;
        outlinePart(start, 2, marks, state);
        std::size_t keyFrom = 1;
        for (std::size_t m = 1; m + 1 < marks.size(); ++m) {
            if (marks[m].level != 1) continue;
            if (marks[m].symbol != ':') {
                keyFrom = marks[m].offset + 1;
                continue;
            }
            if (trimmed(start.substr(keyFrom, marks[m].offset - keyFrom)) != "\"photos\"") continue;
            if (marks[m + 1].symbol != '[') return std::nullopt;
            const std::string_view first = start.substr(marks[m + 1].offset + 1);
            const auto colon = first.find(':');
            if (!first.starts_with("{\"") || colon == std::string_view::npos || colon > 256) return std::nullopt;
            return "},{" + std::string(first.substr(1, colon));
        }
        return std::nullopt;
    }

    std::string_view m_root;
    const CatalogText& m_text;
};

enum class PhotoState : std::uint8_t { Read, LeftOut, NotJson };

// The name of a photo left out: its position, and its id when it has one.
std::string photoLeftOut(std::size_t index, std::string_view text, const std::string& why) {
    std::string what = "photos[" + std::to_string(index) + "]";
    if (auto element = json::parse(text); element && element->is_object())
        if (const auto* id = json::member(*element, "id"); id && id->is_string()) what += " " + id->get<std::string>();
    return what + ": " + why;
}

// Photos read side by side: each one's record, its text, whether it read and why not, and the
// edit documents it holds unchecked.
struct PhotoChunk {
    PhotoChunk(std::size_t from, std::size_t count)
        : from(from),
          records(count),
          texts(count),
          states(count, PhotoState::Read),
          problems(count),
          newer(count, 0),
          unchecked(count) {}

    std::size_t size() const { return records.size(); }

    // A newer text is read whole: one that does not read gives way to the file's own at once.
    void read(PhotoRecordReader& reader, std::size_t i, std::string_view text, bool whole) {
        texts[i] = trimmed(text);
        states[i] = PhotoState::Read;
        unchecked[i].clear();
        if (texts[i].empty()) {
            states[i] = PhotoState::NotJson;
            problems[i] = "an empty element";
            return;
        }
        try {
            const auto outcome = whole ? reader.read(texts[i], records[i], problems[i])
                                       : reader.readListed(texts[i], records[i], problems[i], unchecked[i]);
            switch (outcome) {
            case PhotoRecordReader::Outcome::Read: break;
            case PhotoRecordReader::Outcome::LeftOut: states[i] = PhotoState::LeftOut; break;
            case PhotoRecordReader::Outcome::NotJson: states[i] = PhotoState::NotJson; break;
            }
        } catch (const std::exception& e) {
            // A fault no rule names fails the file, as it did before, instead of the task.
            states[i] = PhotoState::NotJson;
            problems[i] = e.what();
        }
    }

    std::size_t from;  // in the catalog
    std::vector<PhotoRecord> records;
    std::vector<std::string_view> texts;
    std::vector<PhotoState> states;
    std::vector<std::string> problems;
    std::vector<char> newer;  // read from the overlay
    std::vector<std::vector<std::string_view>> unchecked;
};

// A photo handed over with edit documents still to check.
struct UncheckedPhoto {
    std::size_t at;  // in the catalog
    std::string_view text;
    Uuid id;
    std::vector<std::string_view> documents;
};

// What checking the documents of photos found: the first photo, in file order, whose documents
// are no JSON (its whole reading tells what it is), and the photos after it too.
std::vector<std::size_t> uncheckable(const std::vector<UncheckedPhoto>& photos, const CatalogText& text,
                                     const std::function<PhotoRecordReader&()>& readerFor) {
    constexpr std::size_t kPhotosPerBlock = 512;  // their pages go back together
    tbb::enumerable_thread_specific<std::vector<std::size_t>> found;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, photos.size(), kPhotosPerBlock),
                      [&](const tbb::blocked_range<std::size_t>& block) {
                          PhotoRecordReader& reader = readerFor();
                          for (std::size_t p = block.begin(); p < block.end(); ++p)
                              for (std::string_view document : photos[p].documents)
                                  if (!reader.check(document)) {
                                      found.local().push_back(p);
                                      break;
                                  }
                          const std::string_view first = photos[block.begin()].text,
                                                 last = photos[block.end() - 1].text;
                          text.release({first.data(), std::size_t(last.data() + last.size() - first.data())});
                      });
    std::vector<std::size_t> all;
    for (const auto& some : found) all.insert(all.end(), some.begin(), some.end());
    std::ranges::sort(all);
    return all;
}

// Whether each photo is edited must be known before anything lists it. Where the reader could not
// tell from a document's text, it is decoded; equal texts (unedited photos saved by an older
// release are alike) once.
void settleNeutrality(std::vector<PhotoRecord>& records) {
    std::unordered_map<std::string_view, std::size_t> firstWith;
    std::vector<std::size_t> decoded;
    std::vector<std::pair<std::size_t, std::size_t>> alike;  // a record, and the first with its text
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StoredSettings& settings = records[i].settings;
        const StoredJson* text = settings.text();
        if (!text || settings.neutralWithoutDecoding()) continue;
        const auto [at, first] = firstWith.try_emplace(text->text, i);
        if (first) decoded.push_back(i);
        else alike.emplace_back(i, at->second);
    }
    tbb::parallel_for(std::size_t(0), decoded.size(),
                      [&](std::size_t d) { (void)records[decoded[d]].settings.isNeutral(); });
    for (const auto& [record, like] : alike)
        records[record].settings =
            StoredSettings::fromText(*records[record].settings.text(), records[like].settings.isNeutral());
}

}  // namespace

void dropWithdrawn(PhotoRun& run, const std::vector<Uuid>& withdrawn) {
    if (withdrawn.empty()) return;
    const std::set<Uuid> gone(withdrawn.begin(), withdrawn.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < run.records.size(); ++i) {
        if (gone.contains(run.records[i].id)) continue;
        run.records[kept] = std::move(run.records[i]);
        run.bytes[kept++] = std::move(run.bytes[i]);
    }
    run.records.resize(kept);
    run.bytes.resize(kept);
}

Result<CatalogReader> CatalogReader::open(std::shared_ptr<const CatalogText> text) {
    CatalogReader reader;
    reader.m_text = std::move(text);
    std::string_view all = reader.m_text->text();
    if (all.starts_with("\xEF\xBB\xBF")) all.remove_prefix(3);  // a byte order mark, as the helper reads it
    const auto start = all.find_first_not_of(kWhitespace);
    if (start == std::string_view::npos) return parseFailure("no text");
    if (all[start] != '{') return failure("Not a catalog: expected an object");
    const std::string_view root = all.substr(start);
    std::vector<OutlineMark> marks;
    if (!RootOutline(root, *reader.m_text).run(marks)) return parseFailure("a string left open");
    TopLevel top;
    if (auto problem = top.read(root, marks)) return parseFailure(*problem);
    for (TopLevel::Member& member : top.members) {
        if (member.isPhotoList) {
            reader.m_head[member.key] = json::Json::array();  // present and a list: the checks of `head` see it
            continue;
        }
        auto parsed = json::parse(member.value);
        if (!parsed) return tl::unexpected(parsed.error());
        reader.m_head[member.key] = std::move(*parsed);
    }
    reader.m_photos = std::move(top.photos);
    return reader;
}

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

Result<PhotoRun> CatalogReader::photos(std::size_t begin, std::size_t end, std::vector<std::string>& skipped) const {
    PhotoRun whole;
    const auto read = runs(begin, end, std::numeric_limits<std::size_t>::max(), skipped, {},
                           [&whole](PhotoRun run) { whole = std::move(run); });
    if (!read) return tl::unexpected(read.error());
    dropWithdrawn(whole, m_withdrawn);
    return whole;
}

Result<CatalogReader::RunsEnd> CatalogReader::runs(std::size_t begin, std::size_t end, std::size_t perRun,
                                                   std::vector<std::string>& skipped, std::stop_token stop,
                                                   const std::function<void(PhotoRun)>& take,
                                                   const std::function<void()>& listed) const {
    end = std::min(end, m_photos.size());
    begin = std::min(begin, end);
    perRun = std::max<std::size_t>(1, perRun);
    const auto runEnd = [&](std::size_t at) {
        return begin + std::min((at - begin) / perRun * perRun + perRun, end - begin);
    };
    tbb::enumerable_thread_specific<std::unique_ptr<PhotoRecordReader>> readers, overlayReaders;
    const auto readerFor = [&](bool newer) -> PhotoRecordReader& {
        auto& reader = newer ? overlayReaders.local() : readers.local();
        if (!reader) reader = std::make_unique<PhotoRecordReader>(newer ? m_overlaySource : m_text, kDeepestRecord);
        return *reader;
    };
    const auto& file = m_filePhotos.empty() ? m_photos : m_filePhotos;

    // The photos are read in small chunks side by side and taken in file order, so no run waits
    // for the slowest photo of the one before: the threads go on with the next while a run is
    // listed. The chunks in flight are few, and each one's pages go back once it is taken: the
    // text a read holds stays small however large the catalog.
    constexpr std::size_t kPhotosPerChunk = 128;
    std::size_t next = begin;
    std::atomic<bool> ended = false;  // failed or stopped: no more chunks
    std::optional<Error> failed;
    std::atomic<bool> stopped = false;
    PhotoRun run;
    std::vector<UncheckedPhoto> unchecked;
    const auto parse = [&](const std::shared_ptr<PhotoChunk>& chunk) {
        for (std::size_t i = 0; i < chunk->size(); ++i) {
            const bool newer = !m_overlaid.empty() && m_overlaid[chunk->from + i];
            chunk->newer[i] = newer;
            chunk->read(readerFor(newer), i, m_photos[chunk->from + i], newer);
        }
        return chunk;
    };
    constexpr std::size_t kReleaseSpan = std::size_t(32) << 20;
    const char* releaseFrom = nullptr;
    const auto taken = [&](const std::shared_ptr<PhotoChunk>& chunk) {
        if (ended) return;
        // A newer text that does not read gives way to the file's own: it never costs the photo.
        for (std::size_t i = 0; i < chunk->size(); ++i) {
            if (!chunk->newer[i] || chunk->states[i] == PhotoState::Read) continue;
            m_overlayFailures.push_back(photoLeftOut(chunk->from + i, chunk->texts[i], chunk->problems[i]));
            chunk->newer[i] = 0;
            chunk->records[i] = {};
            chunk->read(readerFor(false), i, file[chunk->from + i], false);
        }
        // The pages read go back in long spans: each hand-back costs every thread of the process
        // a pause, however few pages it names.
        const std::string_view last = file[chunk->from + chunk->size() - 1];
        if (!releaseFrom) releaseFrom = file[chunk->from].data();
        if (const auto end = last.data() + last.size(); std::size_t(end - releaseFrom) >= kReleaseSpan) {
            m_text->release({releaseFrom, std::size_t(end - releaseFrom)});
            releaseFrom = end;
        }
        for (std::size_t i = 0; i < chunk->size(); ++i) {
            switch (chunk->states[i]) {
            case PhotoState::NotJson:
                failed = parseFailure(chunk->problems[i]).value();
                ended = true;
                return;
            case PhotoState::LeftOut:
                skipped.push_back(photoLeftOut(chunk->from + i, chunk->texts[i], chunk->problems[i]));
                break;
            case PhotoState::Read:
                if (!chunk->unchecked[i].empty())
                    unchecked.push_back(
                        {chunk->from + i, chunk->texts[i], chunk->records[i].id, std::move(chunk->unchecked[i])});
                run.records.push_back(std::move(chunk->records[i]));
                run.bytes.push_back({chunk->newer[i] ? m_overlaySource : m_text, chunk->texts[i]});
                break;
            }
        }
        if (chunk->from + chunk->size() != runEnd(chunk->from)) return;
        if (stop.stop_requested()) {
            stopped = true;
            ended = true;
            return;
        }
        settleNeutrality(run.records);
        take(std::exchange(run, {}));
    };
    const auto tokens = std::size_t(2 * std::max(1, tbb::this_task_arena::max_concurrency()));
    tbb::parallel_pipeline(
        tokens, tbb::make_filter<void, std::shared_ptr<PhotoChunk>>(
                    tbb::filter_mode::serial_in_order,
                    [&](tbb::flow_control& control) -> std::shared_ptr<PhotoChunk> {
                        if (next == begin && next < end && stop.stop_requested()) {
                            stopped = true;
                            ended = true;
                        }
                        if (ended || next >= end) {
                            control.stop();
                            return nullptr;
                        }
                        const std::size_t until = std::min(next + kPhotosPerChunk, runEnd(next));
                        auto chunk = std::make_shared<PhotoChunk>(next, until - next);
                        next = until;
                        return chunk;
                    }) &
                    tbb::make_filter<std::shared_ptr<PhotoChunk>, std::shared_ptr<PhotoChunk>>(
                        tbb::filter_mode::parallel, parse) &
                    tbb::make_filter<std::shared_ptr<PhotoChunk>, void>(tbb::filter_mode::serial_in_order, taken));
    if (releaseFrom && begin < end) {
        const std::string_view last = file[end - 1];
        m_text->release({releaseFrom, std::size_t(last.data() + last.size() - releaseFrom)});
    }
    if (stopped) return RunsEnd::Stopped;
    if (!failed && listed) listed();

    // The documents handed over unchecked, in file order: a photo whose documents are no JSON as
    // simdjson reads them is read whole, which tells what it is, as it did before. A failure
    // found in a run stands only when no photo before it fails.
    for (const std::size_t p :
         uncheckable(unchecked, *m_text, [&]() -> PhotoRecordReader& { return readerFor(false); })) {
        const UncheckedPhoto& photo = unchecked[p];
        PhotoRecord record;
        std::string problem;
        PhotoRecordReader::Outcome outcome;
        try {
            outcome = readerFor(false).read(photo.text, record, problem);
        } catch (const std::exception& e) {
            outcome = PhotoRecordReader::Outcome::NotJson;
            problem = e.what();
        }
        if (outcome == PhotoRecordReader::Outcome::NotJson) {
            failed = parseFailure(problem).value();
            break;
        }
        if (outcome == PhotoRecordReader::Outcome::LeftOut) {
            skipped.push_back(photoLeftOut(photo.at, photo.text, problem));
            m_withdrawn.push_back(photo.id);
        }
    }
    readers.clear();
    overlayReaders.clear();
    if (failed) return tl::unexpected(std::move(*failed));
    return RunsEnd::Done;
}

void CatalogReader::overlay(std::shared_ptr<const CatalogText> source,
                            const std::vector<std::pair<std::size_t, std::string_view>>& photos,
                            std::vector<std::pair<std::string, json::Json>> keys) {
    for (auto& [key, value] : keys) {
        if (const auto* before = json::member(m_head, key); before && !m_headBefore.contains(key))
            m_headBefore[key] = *before;
        else if (!before) m_headBefore.emplace(key, std::nullopt);
        m_head[key] = std::move(value);
    }
    if (photos.empty()) return;
    if (m_filePhotos.empty()) m_filePhotos = m_photos;
    m_overlaid.resize(m_photos.size());
    m_overlaySource = std::move(source);
    for (const auto& [at, text] : photos) {
        if (at >= m_photos.size()) continue;
        m_photos[at] = text;
        m_overlaid[at] = true;
    }
}

void CatalogReader::dropOverlaidKeys() {
    for (auto& [key, before] : m_headBefore) {
        if (before) m_head[key] = std::move(*before);
        else m_head.erase(key);
    }
    m_headBefore.clear();
}

Result<DecodedCatalog> decodeCatalog(std::string_view text) {
    auto reader = CatalogReader::open(CatalogText::copy(text));
    if (!reader) return tl::unexpected(reader.error());
    DecodedCatalog decoded;
    std::vector<std::string> headSkipped;
    auto head = reader->head(headSkipped);
    if (!head) return tl::unexpected(head.error());
    auto photos = reader->photos(0, reader->photoCount(), decoded.skipped);
    if (!photos) return tl::unexpected(photos.error());
    decoded.file = std::move(*head);
    decoded.file.photos = std::move(photos->records);
    decoded.photoBytes = std::move(photos->bytes);
    decoded.skipped.insert(decoded.skipped.end(), std::make_move_iterator(headSkipped.begin()),
                           std::make_move_iterator(headSkipped.end()));
    return decoded;
}

}  // namespace velmora
